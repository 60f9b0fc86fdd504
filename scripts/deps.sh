#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Velmora need.
# Does nothing when they are all present.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # libraries
  libx11-dev libxext-dev libpixman-1-dev libfreetype-dev libfontconfig-dev
  zlib1g-dev libjpeg-dev libpng-dev libcairo2-dev libblkid-dev libcups2-dev
  # fonts the program's font names resolve to
  fonts-liberation2 fonts-wine fonts-dejavu-core
  # tests and benchmarks (the refresh latency benchmark sends keys with XTest and sees
  # frames through DAMAGE)
  libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev libxdamage-dev
  # the include-layering check
  python3
  # end-to-end tests and the virtual display of run.sh
  xvfb xauth xdotool xclip imagemagick x11-utils
  # a window manager for the end-to-end tests that need one
  openbox
  # printing to a real queue in the tests (the spooler and its standard PDF filters);
  # opening the help page
  cups-daemon cups-client cups-filters xdg-utils
  # the printed page rendered back to pixels; the install script's menu entry checked
  poppler-utils desktop-file-utils
  # drive and locale tests: disk images to mount, locales to compile; the tests' own FUSE
  # file system whose statfs hangs until released
  dosfstools e2fsprogs locales fuse3 libfuse3-dev
  # the Debian package: its metadata validated, the package checked
  appstream lintian
  # the desktop portal: sd-bus; the tests' private session bus and their portal
  libsystemd-dev dbus-daemon dbus-bin python3-dbus python3-gi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
