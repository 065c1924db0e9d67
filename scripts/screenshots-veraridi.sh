#!/usr/bin/env bash
# Regenerates docs/veraridi.png: the high-voltage divider window as it starts,
# shown by a private virtual X server (no window manager, so no title bar).
# Installs what is missing, builds the tool, and leaves nothing running.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick
configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
cmake --build build --target veraridi

# The first display number that no X server holds.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done

pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb ":${display}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":${display}"
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# German number texts, whatever the caller's locale.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 build/bin/veraridi &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Doruvovovavorar HV$' | head -n 1)
sleep 1  # let the first paint finish
mkdir -p docs
import -window "$window" docs/veraridi.png
echo "wrote docs/veraridi.png ($(identify -format '%wx%h' docs/veraridi.png))"
