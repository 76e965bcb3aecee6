#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test. Tests labelled `gui` run under Xvfb. Then the
# fuzz harnesses run under the sanitizers over their corpora and a short fixed-seed fuzz (fuzz/run.sh --ci; a
# build folder of their own, skipped with a message where clang is missing; SKIP_FUZZ=1 leaves them out).
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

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
cd "$root"
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  FUZZ_JOBS=$(nproc) ./fuzz/run.sh --ci || status=$?
fi
exit $status
