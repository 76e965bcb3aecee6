#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang, AddressSanitizer and UndefinedBehaviorSanitizer (build folder
# build-fuzz, or FUZZ_BUILD_DIR) and fuzzes each in turn for the given seconds (default 300), starting from its
# seed corpus. Prints executions, coverage and faults per harness; exits 1 when any harness found a fault.
#   fuzz/run.sh [seconds] [harness...]
#   fuzz/run.sh --ci [harness...]   each corpus, then a short fuzz with a fixed seed (FUZZ_CI_RUNS inputs, at most
#                                   10 s): the step ./test.sh runs, repeatable from one run to the next
# New inputs go to <build>/fuzz-work/<harness>/corpus, faults to <build>/fuzz-work/<harness>/ (crash-*, leak-*,
# timeout-*, oom-*). Without clang or its libFuzzer runtime it says so and exits 0 (scripts/install-deps.sh
# installs both).
set -uo pipefail
cd "$(dirname "$0")/.."

ci=0
if [ "${1:-}" = "--ci" ]; then
  ci=1
  shift
  seconds=10
  # A busy CI machine gets more time per input than the 10 s of the full runs.
  limits=(-seed=1 -runs="${FUZZ_CI_RUNS:-20000}" -timeout=30)
else
  seconds=${1:-300}
  shift || true
  limits=(-timeout=10)
fi
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${FUZZ_JOBS:-3}

cc=$(command -v clang || true)
cxx=$(command -v clang++ || true)
if [ -z "$cc" ] || [ -z "$cxx" ]; then
  echo "fuzz: clang not found, skipping the fuzz run (scripts/install-deps.sh installs it)"
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: clang cannot link libFuzzer (libclang-rt-dev missing?), skipping the fuzz run"
  exit 0
fi

CC=$cc CXX=$cxx cmake -S . -B "$build" -G Ninja -DFUZZ=ON >/dev/null || exit 1
cmake --build "$build" -j "$jobs" --target fuzz_all || exit 1

if [ $# -gt 0 ]; then
  harnesses=("$@")
else
  harnesses=()
  for source in fuzz/corpus/*/; do harnesses+=("$(basename "$source")"); done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
summary=()
for name in "${harnesses[@]}"; do
  work="$build/fuzz-work/$name"
  [ $ci -eq 1 ] && rm -rf "$work"  # the same start every time
  mkdir -p "$work/corpus"
  log="$work/log.txt"
  echo "fuzz: $name for ${seconds}s"
  "$build/fuzz/fuzz_$name" "$work/corpus" "fuzz/corpus/$name" -max_total_time="$seconds" "${limits[@]}" \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$work/" >"$log" 2>&1
  code=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  faults=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \
    -o -name 'slow-unit-*' \) | wc -l)
  if [ $code -ne 0 ]; then
    status=1
    echo "fuzz: $name FAILED (exit $code), see $log"
    grep -m3 -E 'ERROR: |runtime error:|SUMMARY:' "$log" | sed 's/^/    /'
  fi
  summary+=("$(printf '%-22s %12s execs  cov %6s  faults %s%s' "$name" "${execs:-?}" "${cov:-?}" "$faults" \
    "$([ $code -ne 0 ] && echo '  FAILED')")")
done

echo
[ $ci -eq 1 ] && echo "fuzz: CI run, ${FUZZ_CI_RUNS:-20000} inputs or ${seconds}s per harness" || echo "fuzz: ${seconds}s per harness"
printf '  %s\n' "${summary[@]}"
exit $status
