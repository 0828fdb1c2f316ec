#!/usr/bin/env bash
# Builds everything and runs every test (widget tests on Qt's offscreen
# platform, each end-to-end test against its own simulator), then every
# fuzz target for a fixed number of inputs (scripts/fuzz.sh --check).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build -j"${VASKOR_JOBS:-$(nproc)}" --output-on-failure --timeout 600
scripts/fuzz.sh --check
