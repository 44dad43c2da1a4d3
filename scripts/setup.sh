#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine is missing to build and run
# Tessival; with --tests, also what the tests, the sanitizer and the fuzz
# stages need. The sanitizer runtimes come with g++.
#   scripts/setup.sh            build and run (scripts/run.sh)
#   scripts/setup.sh --tests    build, run and test (scripts/test.sh)
# One group of packages a line, each with its reason.
set -euo pipefail
PACKAGES=(
  cmake g++ make                                            # the compiler and the build
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-charts-dev  # Qt Widgets and Qt Charts
  libqt6sql6-sqlite sqlite3                                 # Qt's SQLite driver; SQLite's shell builds the reference file
  libsqlite3-dev                                            # SQLite's header: the reference file's read is bounded in work
  libboost-dev                                              # Boost's headers: the decimal numbers formulas compute in
  xvfb xauth fonts-dejavu-core                              # a virtual display where there is none, and a font
)
TEST_PACKAGES=(
  qt6-base-private-dev                                      # a test turns accessibility on as a screen reader does
  python3                                                   # a test works on the reference file as another program would
  clang libclang-rt-dev                                     # the fuzz targets (clang with its libFuzzer runtime)
  at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi libxtst6  # the screen-reader test (tests/atspi): AT-SPI on a private D-Bus session, libatspi from Python, keys through XTest
)
case "${1:-}" in
  --tests | --test) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
