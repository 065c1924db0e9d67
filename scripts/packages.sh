# Debian packages the project needs, and a function that installs the missing
# ones. Sourced by ./run, ./test (and its fuzzing, scripts/fuzz.sh) and
# ./package.

# Building and testing: compiler, CMake, Ninja, Qt 6 Widgets and Test,
# GoogleTest, Google Benchmark; the Liberation fonts stand in for the classic
# window fonts; Qt's own texts (context menus, standard buttons) in the
# user's language come from qt6-translations-l10n.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev
                fonts-liberation qt6-translations-l10n)

# Listening to the tools as a blind user does (the screen reader tests of
# ./test, scripts/screen_reader_session.sh): the screen reader Orca on a
# virtual X server with a window manager, a D-Bus session and the
# accessibility bus; xdotool types the keys.
SCREEN_READER_PACKAGES=(orca at-spi2-core dbus-x11 xvfb xauth openbox xdotool)

# Checking the formatting of the sources (./test).
FORMAT_PACKAGES=(clang-format)

# Making the Debian package: dpkg-shlibdeps (dpkg-dev) names the shared
# libraries the programs need. Checking it: the validators of desktop entries
# and of AppStream metadata, and Debian's package checker.
PACKAGE_PACKAGES=(dpkg-dev)
PACKAGE_CHECK_PACKAGES=(desktop-file-utils appstream lintian)

# Fuzzing (./test --fuzz only): clang with libFuzzer and the sanitizer
# runtimes. The corpora replay in every test build, with g++, without them.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# ensure_packages <package>...: installs those that are not installed yet
# (apt-get update once, then apt-get install), as root or through sudo.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "error: installing packages needs root or sudo; install them by hand:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# configure_build <folder> [cmake options...]: configures a Ninja build folder
# the first time and whenever options are given again; later calls are quick.
configure_build() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
}
