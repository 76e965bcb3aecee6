#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test. Tests labelled `gui` run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(nproc)"

cd "$build"
status=0
ctest -LE gui --output-on-failure -j "$(nproc)" --timeout 600 || status=$?
if [ -n "$(ctest -N -L gui | grep -E '^ +Test +#')" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest -L gui --output-on-failure --timeout 600 || status=$?
fi
exit $status
