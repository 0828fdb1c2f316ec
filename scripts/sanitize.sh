#!/usr/bin/env bash
# Builds everything, the tests included, under AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc, -DVASKOR_SANITIZE=ON) into build-asan/
# and runs every test there, as scripts/test.sh runs them in build/:
# - an invalid memory access, a leak at the end of a test program or any
#   undefined behaviour (a bad downcast, an overflow, a misaligned or null
#   access, ...) ends the test with the sanitizer's report, which fails it;
# - reports from inside Qt or the system that are not ours can be
#   suppressed in scripts/sanitizers/ (one entry each, with a comment that
#   says why). Our own code is mended, never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-asan
# gcc, whose sanitizers work with Debian's Qt (CXX is read when the folder
# is first configured).
CC=gcc CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVASKOR_SANITIZE=ON >/dev/null
if ! grep -q '^VASKOR_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "sanitize: $build is not configured with VASKOR_SANITIZE=ON; remove it and run again" >&2
  exit 1
fi
cmake --build "$build" -j"${VASKOR_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
supp=$root/scripts/sanitizers
# Leaks are checked when each test program ends (LeakSanitizer).
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" -j"${VASKOR_JOBS:-$(nproc)}" --output-on-failure --timeout 600
