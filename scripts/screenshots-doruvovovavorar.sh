#!/usr/bin/env bash
# scripts/screenshots-doruvovovavorar.sh: regenerates the screenshots of the
# divider tool in docs/: the window as it starts (given U1, R1, R2), and the
# mode "U1, U2" after one step up of the current. The tool runs in a real
# window on a virtual X server of its own (no window manager, so no title
# bar) and is clicked with xdotool as a user would; numbers use the German
# decimal comma.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick
configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
cmake --build build --target doruvovovavorar

# A display number that no X server uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
tool_pid=
cleanup() {
  if [ -n "$tool_pid" ]; then kill "$tool_pid" 2>/dev/null || true; fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

mkdir -p docs
# Qt takes the decimal separator from the locale's name alone.
LC_ALL=de_DE.UTF-8 build/bin/doruvovovavorar &
tool_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Doruvovovavorar$' | head -1)

# shot <picture>: saves the window once it has painted.
shot() {
  xdotool mousemove --window "$window" 780 380  # no hint under the mouse
  sleep 0.5
  import -window "$window" "$1"
  echo "$1"
}

shot docs/doruvovovavorar-start.png

# Positions in the window: RadioButton2 "U1, U2" in the group "Parameter"
# (360 + 16, 24 + 72), the upper half of the current's spin button (72, 74).
xdotool mousemove --window "$window" 390 104 click 1
sleep 0.3
xdotool mousemove --window "$window" 82 84 click 1
shot docs/doruvovovavorar-mode2-step-up.png
