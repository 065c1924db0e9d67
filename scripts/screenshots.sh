#!/usr/bin/env bash
# scripts/screenshots.sh: regenerates every screenshot in docs/. Each tool runs
# in a real window on a virtual X server (no window manager, so no title bar),
# is typed into and clicked with xdotool like a user would, and its window is
# saved as a PNG. Numbers use the German decimal comma.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SCREENSHOTS_ON_XVFB:-}" ]; then
  source scripts/packages.sh
  ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick
  configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
  cmake --build build --target wemblor doruvovovavorar veraridi
  exec env SCREENSHOTS_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

mkdir -p docs
tool_pid=
window=
trap '[ -z "$tool_pid" ] || kill "$tool_pid" 2>/dev/null || true' EXIT

# start <program> <title regex>: starts the tool and waits for its window.
start() {
  # Qt takes the decimal separator from the locale's name alone.
  env LC_ALL=de_DE.UTF-8 "build/bin/$1" &
  tool_pid=$!
  window=$(xdotool search --sync --onlyvisible --name "$2" | head -1)
  xdotool windowfocus --sync "$window"
}

# shot <picture>: saves the window once it has painted, the mouse out of the
# way so that no hint shows.
shot() {
  xdotool mousemove --window "$window" 0 0
  sleep 0.5
  import -window "$window" "$1"
  echo "$1"
}

# close_with_alt_f4: the calculator closes itself on Alt+F4; it must end with
# exit code 0.
close_with_alt_f4() {
  xdotool key alt+F4
  local status=0
  wait "$tool_pid" || status=$?
  tool_pid=
  if [ "$status" -ne 0 ]; then
    echo "the calculator ended with exit code $status" >&2
    exit 1
  fi
}

# stop: without a window manager nothing else closes a window.
stop() {
  kill "$tool_pid"
  wait "$tool_pid" 2>/dev/null || true
  tool_pid=
}

# The calculator with the help hidden: 4k7 in parallel with 10k.
start wemblor '^Wemblor '
xdotool type --delay 30 '4k7|10k'
xdotool key Return
shot docs/wemblor.png
close_with_alt_f4

# With the memory panel and the key legend.
start wemblor '^Wemblor '
xdotool type --delay 30 '4k7|10k'
xdotool key Return key shift+F1
xdotool type --delay 30 '100n*2,5'
xdotool key Return key shift+F2
xdotool type '?'
shot docs/wemblor-help-memory.png
close_with_alt_f4

# The divider as it starts (U1, R1, R2 given), then the mode "U1, U2" after
# one step up of the current: RadioButton2 in the group "Parameter" at
# (360 + 16, 24 + 72), the upper arrow of the current's spin button at (72, 74).
start doruvovovavorar '^Doruvovovavorar$'
shot docs/doruvovovavorar-start.png
xdotool mousemove --window "$window" 390 104 click 1
sleep 0.3
xdotool mousemove --window "$window" 82 84 click 1
shot docs/doruvovovavorar-mode2-step-up.png
stop

# The high-voltage divider as it starts.
start veraridi '^Doruvovovavorar HV$'
shot docs/veraridi.png
stop
