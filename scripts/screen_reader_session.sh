#!/usr/bin/env bash
# scripts/screen_reader_session.sh [--deutsch] [tool...]: listens to the tools
# as a blind user would. For each tool (all three without arguments) it plays
# the steps of the screen reader test (testing/screen_reader_test.py): a
# virtual X server with a window manager, a D-Bus session with the
# accessibility bus, the screen reader Orca without a speech server (it logs
# every utterance before it would hand it over, so no sound card is needed),
# the tool in a German locale, keys at a person's pace; and prints, step by
# step, the keys and everything Orca said. With --deutsch Orca speaks its own
# words (roles, key names) in German too; the script then generates the
# locale de_DE.UTF-8 where it is missing, and reports the steps whose
# expectations Orca's English words decide as failed. Installs what is
# missing; exits 1 when a step did not hear what it expects (in English).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

language=C.UTF-8
if [ "${1:-}" = "--deutsch" ]; then
  language=de_DE.UTF-8
  shift
fi
tools=("$@")
[ ${#tools[@]} -gt 0 ] || tools=(wemblor veraridi doruvovovavorar)
for tool in "${tools[@]}"; do
  case $tool in
    wemblor | veraridi | doruvovovavorar) ;;
    *)
      echo "usage: scripts/screen_reader_session.sh [--deutsch] [wemblor|doruvovovavorar|veraridi]..." >&2
      exit 2
      ;;
  esac
done

ensure_packages "${BUILD_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}"
if [ "$language" != C.UTF-8 ] && ! locale -a | grep -qi '^de_DE\.utf-\?8$'; then
  ensure_packages locales
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo[@]}" locale-gen
fi
configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
cmake --build build --target "${tools[@]}"

status=0
for tool in "${tools[@]}"; do
  echo "== $tool"
  /usr/bin/python3 testing/screen_reader_test.py "$tool" "build/bin/$tool" --transcript \
    --orca-language "$language" || status=1
done
exit "$status"
