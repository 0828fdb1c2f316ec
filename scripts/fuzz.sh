#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (Debian's clang 14 with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) into build-fuzz/ and runs
# every one of them:
#   scripts/fuzz.sh [SECONDS]   each target SECONDS long (default 60), from its
#                               corpus in fuzz/corpus/<name> and what earlier runs
#                               found (kept in build-fuzz/corpus/<name>);
#   scripts/fuzz.sh --check     each target for a fixed number of inputs with a
#                               fixed seed, from fuzz/corpus only: deterministic
#                               and quick, what the test command runs.
# An input that breaks a target is kept as build-fuzz/crash-<name>-*; run the
# target on that file alone to see it again. Without clang's libFuzzer the
# targets are skipped with a line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
check=0
seconds=60
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) seconds=$1 ;;
esac

# Inputs per target in the check (the slower targets write files or run
# windows per input).
declare -A runs=([settings_files]=6000 [backup_file]=8000 [firmware_file]=10000 [frames]=8000
                 [node_answers]=4000 [config_images]=1200)
default_runs=20000

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++-14 >/dev/null 2>&1 ||
   ! clang++-14 -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "fuzz: SKIPPED: clang 14 with libFuzzer is not installed (packages clang-14, libclang-rt-14-dev)"
  exit 0
fi

build=$root/build-fuzz
cmake -S . -B "$build" -G Ninja -DVASKOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j"${VASKOR_JOBS:-$(nproc)}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# What Qt and the system keep for the process's life (scripts/sanitizers/).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0}
failed=0
total=0
for seeds in "$root"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target=$build/fuzz/fuzz_$name
  log=$build/fuzz-$name.log
  if [ "$check" = 1 ]; then
    # New inputs go to a corpus of this run only, and Qt's hashes keep one
    # order: the run is the same every time.
    export QT_HASH_SEED=0
    work=$(mktemp -d)
    args=("$work" "$seeds" -runs="${runs[$name]:-$default_runs}" -seed=1)
  else
    work=$build/corpus/$name
    mkdir -p "$work"
    args=("$work" "$seeds" -max_total_time="$seconds")
  fi
  start=$(date +%s)
  if "$target" "${args[@]}" -timeout=20 -rss_limit_mb=2560 -artifact_prefix="$build/crash-$name-" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed=1
  fi
  took=$(($(date +%s) - start))
  total=$((total + took))
  stats=$( (grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || true) | tail -1 |
    sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 inputs, coverage \2 edges, \3 features, corpus \4/')
  echo "fuzz: $name: $result in ${took}s${stats:+: $stats}"
  if [ "$result" = FAILED ]; then
    (grep -E 'property broken|ERROR|runtime error|SUMMARY' "$log" || true) | head -5 | sed 's/^/  /'
    echo "  (whole output: $log)"
  fi
  [ "$check" = 1 ] && rm -rf "$work"
done
echo "fuzz: all targets in ${total}s"
exit $failed
