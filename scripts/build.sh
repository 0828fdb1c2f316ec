#!/usr/bin/env bash
# Installs the dependencies and builds into build/: everything, or only the
# targets given (scripts/build.sh vaskor-programmer vaskor-sim).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build build -j"${VASKOR_JOBS:-$(nproc)}" "${targets[@]}"
