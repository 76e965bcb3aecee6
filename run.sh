#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kuv, optionally with a design file.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(nproc)"

program="$build/kuv/kuv"
if [ ! -x "$program" ]; then
  echo "run.sh: the Kuv program is not part of this build yet" >&2
  exit 1
fi
exec "$program" "$@"
