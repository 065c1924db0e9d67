#!/usr/bin/env bash
# scripts/screen_reader_session.sh [tool...]: listens to the tools as a blind
# user would. For each tool (all three without arguments) it starts a virtual
# X server with a window manager, a D-Bus session with the accessibility bus
# and the screen reader Orca, starts the tool in a German locale, does the
# tool's main job with the keyboard (xdotool) and prints what Orca says: the
# speech lines of its debug output, which it writes before it hands each
# utterance to a speech server. Orca runs without a speech server, so that no
# sound card is needed. Installs what is missing; exits 1 when Orca said
# nothing for a tool.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

tools=("$@")
[ ${#tools[@]} -gt 0 ] || tools=(veraridi doruvovovavorar wemblor)

ensure_packages "${BUILD_PACKAGES[@]}" orca speech-dispatcher espeak-ng at-spi2-core dbus-x11 \
  xvfb xauth openbox xdotool
configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
cmake --build build --target "${tools[@]}"

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "${DBUS_SESSION_BUS_PID:-}" ] || kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Orca's preferences: no speech server, every utterance still logged.
mkdir -p "$work/orca"
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.speech
orca.speech.init = lambda: None
PY

# start_session: X server (kept alive without clients, or the accessibility
# bus dies with the last one), D-Bus, window manager, accessibility bus, Orca.
start_session() {
  Xvfb "$display" -noreset -screen 0 1280x1024x24 >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  eval "$(dbus-launch --sh-syntax)"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  : >"$work/orca.log"
  script -q -f -c "orca -u '$work/orca' --debug-file=/dev/tty" "$work/orca.log" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -aq "SPEECH OUTPUT" "$work/orca.log" && break; sleep 0.1; done
}

stop_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -f "orca -u $work/orca" 2>/dev/null || true
  kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  pids=()
  sleep 1
}

# listen <tool> <window title> <xdotool command>...: the tool's session; each
# command waits a second, long enough for the announcement after a pause.
listen() {
  local tool=$1 title=$2
  shift 2
  start_session
  # Started after Orca, as on a desktop where the screen reader runs first.
  env LC_ALL=de_DE.UTF-8 QT_ACCESSIBILITY=1 "build/bin/$tool" >/dev/null 2>&1 &
  local tool_pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name "$title" | head -1)
  xdotool windowactivate --sync "$window"
  sleep 1.5
  local command
  for command in "$@"; do
    # shellcheck disable=SC2086
    xdotool $command
    sleep 1
  done
  sleep 1
  kill "$tool_pid" 2>/dev/null || true
  wait "$tool_pid" 2>/dev/null || true
  echo "== $tool"
  local said
  said=$(grep -a "SPEECH OUTPUT:" "$work/orca.log" | sed -e "s/^.*SPEECH OUTPUT: //" \
    -e "s/{'established': False}//" -e "s/\[\]$//" | grep -v "^'Screen reader on.'$" || true)
  stop_session
  if [ -z "$said" ]; then
    echo "Orca said nothing for $tool" >&2
    return 1
  fi
  echo "$said"
}

status=0
for tool in "${tools[@]}"; do
  case $tool in
    veraridi)
      # Tab once round the window (Umax, U2, U1, the load's step, Pmax, RL,
      # the series, the values), then 10 kV to 10 V with Umax 200 V, Pmax
      # 250 mW and a 1 MOhm load, and a step of the load.
      listen veraridi 'Doruvovovavorar HV' \
        "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" \
        "key ctrl+a" "type 200" "key Tab" "key ctrl+a" "type 10" "key Tab" "key ctrl+a" \
        "type 10000" "key Tab" "key Tab" "key ctrl+a" "type 250" "key Tab" "key ctrl+a" \
        "type 1M" "key shift+Tab" "key shift+Tab" "key Up" || status=1
      ;;
    doruvovovavorar)
      # Tab once round the window (R2, R1, U1, the series, the values, the
      # modes, the resistor steps, the tolerance); the mode "U1, U2" (Down from
      # the checked mode, where Tab enters the set) with 5 V to 2,5 V; a step
      # of the current; the series E96.
      listen doruvovovavorar '^Doruvovovavorar' \
        "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" \
        "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Tab" "key Down" \
        "key shift+Tab" "key shift+Tab" "key shift+Tab" "key ctrl+a" "type 5" \
        "key shift+Tab" "key ctrl+a" "type 2,5" "key Tab" "key Tab" "key Tab" "key Tab" \
        "key Tab" "key Tab" "key Tab" "key Up" "key shift+Tab" "key shift+Tab" \
        "key shift+Tab" "key shift+Tab" "key shift+Tab" "key Down" "key Down" "key Down" || status=1
      ;;
    wemblor)
      # 4k7 parallel 10k, a memory store and recall, a division by zero, the
      # legend read line by line (Orca's flat review on the number pad).
      listen wemblor '^Wemblor' \
        "type 4k7|10k" "key Return" "key shift+F1" "key Escape" "key F1" "type *2" \
        "key Return" "type /0" "key Return" "key Escape" "type ?" "key KP_Up" "key KP_Prior" \
        "key KP_Prior" "key KP_Prior" "key KP_Prior" "key KP_Prior" || status=1
      ;;
    *)
      echo "usage: scripts/screen_reader_session.sh [wemblor|doruvovovavorar|veraridi]..." >&2
      exit 2
      ;;
  esac
done
exit "$status"
