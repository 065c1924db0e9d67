#!/usr/bin/env bash
# scripts/check_package.sh <build folder>: makes the Debian package of a built
# Release folder with cpack and checks it without installing it:
# - it holds exactly the three programs (stripped) and for each a desktop
#   entry, an icon, AppStream metadata and a German and an English manual
#   page, a bash completion, and the copyright file and changelog, owned by
#   root with plain modes;
# - its fields: name, version of the project, Depends on the Qt widget
#   library, the fonts and Qt's translations and on no development package;
# - desktop-file-validate and appstreamcli pass on the unpacked files, and
#   each desktop entry's icon is in the package;
# - lintian, Debian's package checker, finds no error and no warning (its
#   information tags are shown);
# - the bash completion offers each program's options; the programs compute
#   at the command line without a display and name the version;
# - each unpacked program starts on the offscreen platform, is still running
#   in its event loop after a while, prints nothing and ends by SIGTERM
#   (status 143), not by a crash. Nothing on the machine can close the two
#   divider windows from outside without a window manager; the windows' own
#   closing is covered by their tests.
# Prints one line per check and "package: N passed, N failed"; exit status 0
# only when all pass. Needs dpkg-dev, desktop-file-utils, appstream and
# lintian.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: scripts/check_package.sh <build folder>}
package=elektronik-werkzeuge
tools=(wemblor doruvovovavorar veraridi)
# Long enough for a start on a busy machine; a start takes well under 1 s.
run_seconds=2

passed=0
failed=0
check() {  # check <description> <status>
  if [ "$2" -eq 0 ]; then
    passed=$((passed + 1))
    echo "ok   $1"
  else
    failed=$((failed + 1))
    echo "FAIL $1"
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/${package}_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
if ! cpack --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || [ ! -f "$deb" ]; then
  cat "$work/cpack.log"
  echo "FAIL cpack made no $deb"
  echo "package: $passed passed, 1 failed"
  exit 1
fi
echo "     $deb: $(stat -c %s "$deb") bytes"

# Contents: exactly these files; directories only on their paths.
expected=$({
  echo "./usr/share/doc/$package/copyright"
  echo "./usr/share/doc/$package/changelog.gz"
  for tool in "${tools[@]}"; do
    echo "./usr/bin/$tool"
    echo "./usr/share/applications/org.example.$tool.desktop"
    echo "./usr/share/icons/hicolor/scalable/apps/org.example.$tool.svg"
    echo "./usr/share/metainfo/org.example.$tool.metainfo.xml"
    echo "./usr/share/man/man1/$tool.1.gz"
    echo "./usr/share/man/de/man1/$tool.1.gz"
    echo "./usr/share/bash-completion/completions/$tool"
  done
} | sort)
dpkg-deb -c "$deb" >"$work/contents"
actual=$(awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort)
status=0
diff <(echo "$expected") <(echo "$actual") || status=1
check "the package holds exactly the programs, desktop entries, icons, metadata, manual pages, copyright and changelog" $status

# Every entry root's; programs 0755, data 0644, directories 0755 and each on
# the path of an expected file.
bad_entries=$(awk -v expected="$expected" '
  BEGIN { n = split(expected, files, "\n") }
  {
    mode = $1; path = $6; wrong = ($2 != "root/root")
    if (mode ~ /^d/) {
      wrong = wrong || mode != "drwxr-xr-x"
      on_path = 0
      for (i = 1; i <= n; i++) if (index(files[i], path) == 1) on_path = 1
      wrong = wrong || !on_path
    } else if (path ~ /^\.\/usr\/bin\//) {
      wrong = wrong || mode != "-rwxr-xr-x"
    } else {
      wrong = wrong || mode != "-rw-r--r--"
    }
    if (wrong) print
  }' "$work/contents")
[ -z "$bad_entries" ] || echo "$bad_entries"
check "owners root, modes 0755 for programs and folders, 0644 for data" "$([ -z "$bad_entries" ]; echo $?)"

status=0
[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || status=1
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || status=1
check "name $package, version $version" $status

depends=$(dpkg-deb -f "$deb" Depends)
echo "     Depends: $depends"
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
status=0
for needed in libqt6widgets6 fonts-liberation qt6-translations-l10n; do
  grep -qx "$needed" <<<"$names" || { echo "missing: $needed"; status=1; }
done
if grep -E -e '-dev$|^(g\+\+|gcc|cmake|ninja-build)$' <<<"$names"; then status=1; fi
check "Depends names libqt6widgets6, fonts-liberation and qt6-translations-l10n and no build-only package" $status

root="$work/root"
dpkg-deb -x "$deb" "$root"

status=0
for tool in "${tools[@]}"; do
  if readelf -S --wide "$root/usr/bin/$tool" | grep -q -E '\.symtab|\.comment'; then
    echo "not stripped: $tool"
    status=1
  fi
done
check "programs stripped, without the compiler's .comment" $status

status=0
for entry in "$root"/usr/share/applications/*.desktop; do
  output=$(desktop-file-validate "$entry" 2>&1) || status=1
  [ -z "$output" ] || { echo "$output"; status=1; }
  icon=$(sed -n 's/^Icon=//p' "$entry")
  if [ ! -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]; then
    echo "$(basename "$entry"): icon $icon is not in the package"
    status=1
  fi
done
check "desktop entries pass desktop-file-validate, their icons are present" $status

# validate checks each file, validate-tree also that each launchable desktop
# entry is there.
status=0
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; status=1; }
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; status=1; }
check "AppStream metadata passes appstreamcli validate and validate-tree" $status

# Debian's own checker, on everything, with its information tags shown: any
# error or warning fails. It says once that it runs as root, which is no tag.
status=0
lintian --info --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=1
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
check "lintian reports no error and no warning" $status

# The bash completion under each name offers its program's options, read
# from the program's --help, and the series after --reihe.
status=0
for tool in "${tools[@]}"; do
  offered=$(bash -c 'source "$1"
    COMP_WORDS=("$2" --); COMP_CWORD=1; _elektronik_werkzeuge "$3"; echo "${COMPREPLY[*]}"
    COMP_WORDS=("$2" --reihe E1); COMP_CWORD=2; _elektronik_werkzeuge "$3"; echo "${COMPREPLY[*]}"' \
    _ "$root/usr/share/bash-completion/completions/$tool" "$tool" "$root/usr/bin/$tool" 2>&1)
  expected="--help --version"
  [ "$tool" = wemblor ] || expected="--reihe --werte --json"
  for option in $expected; do
    grep -q -- " $option\b" <<<" $offered" || { echo "$tool completes: $offered"; status=1; }
  done
  if [ "$tool" != wemblor ] && [ "$(tail -n 1 <<<"$offered")" != "E12 E192" ]; then
    echo "$tool completes --reihe E1 with: $(tail -n 1 <<<"$offered")"
    status=1
  fi
done
check "the bash completion offers each program's options and series" $status

# The command line, from the package, without a display: a computation and
# --version.
status=0
result=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=de_DE.UTF-8 \
  "$root/usr/bin/wemblor" -e '4k7|10k' 2>&1) || status=1
[ "$result" = "3197,278911564626" ] || { echo "wemblor -e '4k7|10k': $result"; status=1; }
for tool in "${tools[@]}"; do
  result=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$tool" --version 2>&1) || status=1
  [ "$result" = "$tool $version" ] || { echo "$tool --version: $result"; status=1; }
done
check "the programs compute at the command line without a display; --version names $version" $status

# All three at once: one wait for the lot.
runtime="$work/runtime"
mkdir -m 0700 "$runtime"
declare -A pids
for tool in "${tools[@]}"; do
  env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    "$root/usr/bin/$tool" >"$work/$tool.log" 2>&1 </dev/null &
  pids[$tool]=$!
done
sleep "$run_seconds"
for tool in "${tools[@]}"; do
  pid=${pids[$tool]}
  running=0
  kill -0 "$pid" 2>/dev/null && running=1
  kill -TERM "$pid" 2>/dev/null || true
  exit_status=0
  wait "$pid" || exit_status=$?
  status=0
  if [ "$running" -eq 0 ]; then
    echo "$tool ended by itself within ${run_seconds} s, status $exit_status"
    status=1
  elif [ "$exit_status" -ne 143 ]; then
    echo "$tool ended with status $exit_status instead of by SIGTERM (143)"
    status=1
  fi
  if [ -s "$work/$tool.log" ]; then
    cat "$work/$tool.log"
    status=1
  fi
  check "$tool from the package starts offscreen, runs silently, ends by SIGTERM" $status
done

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
