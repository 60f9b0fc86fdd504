#!/usr/bin/env bash
# Builds Velmora's Debian package and checks it with lintian.
#
#   scripts/package.sh        -> build/package/velmora_<version>_<architecture>.deb
#
# The package installs the program system-wide: /usr/bin/velmora, the help page and font
# rules in /usr/share/velmora, the icon in the hicolor theme, a desktop entry, AppStream
# metadata and a manual page; its dependencies come from dpkg-shlibdeps. Installed so,
# Velmora keeps its settings in $XDG_CONFIG_HOME/velmora/Velmora.ini (~/.config/velmora).
# Install it with `apt-get install ./build/package/velmora_*.deb`.
# BUILD_DIR picks the build folder the package is made from (default build/release).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/release}
out=$root/build/package

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmora velmora_install_files
rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/velmora_*.deb)
echo "Package: $deb"
if command -v lintian >/dev/null 2>&1; then
  # Findings are printed, not fatal: README.md says which remain and why.
  lintian --info "$deb" || true
fi
