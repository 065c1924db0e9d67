#!/usr/bin/env bash
# scripts/screenshots.sh: regenerates the screenshots in docs/. Each tool runs
# in a real window on a virtual X server of its own (no window manager, so
# no title bar), is typed into with xdotool like a user would, and its window
# is saved as a PNG. Numbers use the German decimal comma.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SCREENSHOTS_ON_XVFB:-}" ]; then
  source scripts/packages.sh
  ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick
  configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
  cmake --build build --target wemblor
  exec env SCREENSHOTS_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

mkdir -p docs

# shoot <program> <title regex> <picture> <step>...
# Starts build/bin/<program>, waits for its window, runs each step (xdotool
# arguments, e.g. "type 4k7" or "key shift+F1"), saves the window as
# <picture>, then closes it with Alt+F4 and checks that the program ended
# with exit code 0.
shoot() {
  local program=$1 title=$2 picture=$3
  shift 3
  # Qt takes the decimal separator from the locale's name alone.
  env LC_ALL=de_DE.UTF-8 "build/bin/$program" &
  local pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name "$title" | head -1)
  xdotool windowfocus --sync "$window"
  local step
  for step in "$@"; do
    # shellcheck disable=SC2086  # a step is several xdotool arguments
    xdotool $step
  done
  sleep 0.5
  import -window "$window" "$picture"
  xdotool key alt+F4
  local status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$program ended with exit code $status" >&2
    exit 1
  fi
  echo "$picture"
}

# The calculator with the help hidden: 4k7 in parallel with 10k.
shoot wemblor '^Wemblor ' docs/wemblor.png "type --delay 30 4k7|10k" "key Return"

# With the memory panel and the key legend.
shoot wemblor '^Wemblor ' docs/wemblor-help-memory.png \
  "type --delay 30 4k7|10k" "key Return" "key shift+F1" \
  "type --delay 30 100n*2,5" "key Return" "key shift+F2" "type ?"
