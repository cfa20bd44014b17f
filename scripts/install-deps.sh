#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build git ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libxkbcommon-dev
  libsqlite3-dev libsqlitecpp-dev sqlite3
  libxlsxwriter-dev liborcus-dev
  libpq-dev postgresql postgresql-common
  fonts-noto-cjk fonts-material-design-icons-iconfont
  xvfb xauth x11-utils xdotool imagemagick desktop-file-utils time
  python3 python3-openpyxl poppler-utils
  locales-all
  clang-format
  at-spi2-core dbus-daemon python3-dbus python3-gi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
