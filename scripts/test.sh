#!/usr/bin/env bash
# Builds everything and runs every test (widget tests on Qt's offscreen
# platform, each end-to-end test against its own simulator), then every
# fuzz target for a fixed number of inputs (scripts/fuzz.sh --check), then
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitize.sh, in build-asan/).
#   scripts/test.sh --quick   the same without the sanitizer run, for local work
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
case "${1:-}" in
  --quick) quick=1 ;;
  "") ;;
  *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build -j"${VASKOR_JOBS:-$(nproc)}" --output-on-failure --timeout 600
scripts/fuzz.sh --check
if [ "$quick" = 0 ]; then
  scripts/sanitize.sh
fi
