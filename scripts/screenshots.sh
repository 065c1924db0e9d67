#!/usr/bin/env bash
# scripts/screenshots.sh: regenerates every screenshot in docs/. Each tool runs
# in a real window on a virtual X server with a window manager (openbox), is
# typed into and clicked with xdotool like a user would, and its window (its
# client area, without the title bar) is saved as a PNG. The tools run in a
# German locale: numbers use the decimal comma, Qt's own texts are German.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SCREENSHOTS_ON_XVFB:-}" ]; then
  source scripts/packages.sh
  # qt6-gtk-platformtheme: the pictures under GTK's dark theme.
  ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool x11-utils imagemagick openbox \
    qt6-gtk-platformtheme
  configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
  cmake --build build --target wemblor doruvovovavorar veraridi
  exec env SCREENSHOTS_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

mkdir -p docs
tool_pid=
window=
# Keyboard focus and popup menus behave as on a desktop only under a window
# manager.
openbox >/dev/null 2>&1 &
wm_pid=$!
trap '[ -z "$tool_pid" ] || kill "$tool_pid" 2>/dev/null || true; kill "$wm_pid" 2>/dev/null || true' EXIT
sleep 1

# start <program> <title regex> [variable=value...]: starts the tool with
# those variables set and waits for its window.
start() {
  local program=$1 title=$2
  shift 2
  # Qt takes the decimal separator from the locale's name alone.
  env LC_ALL=de_DE.UTF-8 "$@" "build/bin/$program" &
  tool_pid=$!
  window=$(xdotool search --sync --onlyvisible --name "$title" | head -1)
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

# The engineering line under the result: 100n times 2,5 is 250n.
start wemblor '^Wemblor '
xdotool type --delay 30 '100n*2,5'
xdotool key Return
shot docs/wemblor-engineering.png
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
# The precision series E96 (the fifth item of "Reihe", its six items spread
# over the group's height): the pair from 1 % resistors.
xdotool mousemove --window "$window" 606 151 click 1
shot docs/doruvovovavorar-mode2-e96.png
stop

# shot_with_popup <picture>: saves the part of the screen that the window and
# the popup menu open over it (a window of its own) cover together.
shot_with_popup() {
  sleep 0.5
  local left=1000000 top=1000000 right=0 bottom=0 id x y width height
  for id in $(xdotool search --onlyvisible --pid "$tool_pid"); do
    read -r x y width height < <(xwininfo -id "$id" | awk '
      /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
      /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    ((x < left)) && left=$x
    ((y < top)) && top=$y
    ((x + width > right)) && right=$((x + width))
    ((y + height > bottom)) && bottom=$((y + height))
  done
  import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$1"
  echo "$1"
}

# The high-voltage divider as it starts.
start veraridi '^Doruvovovavorar HV$'
shot docs/veraridi.png
stop

# Tab from Umax past U2 and U1 to the load's spin button: its focus
# frame; Up steps the load from 1K5 to 1K8, which recomputes.
start veraridi '^Doruvovovavorar HV$'
xdotool key Tab Tab Tab Up
shot docs/veraridi-spin-focus.png
stop

# The context menu of the load's field (at 304, 320) with its text selected
# and copied, so that every command is offered: Qt's own texts in German.
start veraridi '^Doruvovovavorar HV$'
xdotool mousemove --window "$window" 320 330 click 1 key ctrl+a ctrl+c
xdotool click 3
shot_with_popup docs/veraridi-context-menu.png
xdotool key Escape
stop

# Under a dark desktop theme, as GNOME's dark style gives it: Qt's GTK 3
# platform theme with GTK's dark Adwaita. The calculator keeps the design's
# colours, the dividers' frames follow the theme.
dark=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
start wemblor '^Wemblor ' "${dark[@]}"
xdotool type --delay 30 '4k7|10k'
xdotool key Return key shift+F1
xdotool type --delay 30 '100n*2,5'
xdotool key Return key shift+F2
xdotool type '?'
shot docs/wemblor-dark.png
close_with_alt_f4

start doruvovovavorar '^Doruvovovavorar$' "${dark[@]}"
xdotool mousemove --window "$window" 390 104 click 1
shot docs/doruvovovavorar-dark.png
stop

start veraridi '^Doruvovovavorar HV$' "${dark[@]}"
shot docs/veraridi-dark.png
stop
