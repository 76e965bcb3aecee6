#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg62-turbo-dev zlib1g-dev
  libgif-dev libtiff-dev
  libopencv-dev
  libgeos-dev libpolyclipping-dev  # peers of bench/
  locales
  xvfb xauth
  python3-ezdxf  # the DXF exchange check and the DXF bench peer
  fonts-dejavu-core fonts-wqy-zenhei
  clang libclang-rt-dev libomp-dev llvm  # fuzz/run.sh: clang, libFuzzer and the sanitizer runtimes, symbolizer
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
