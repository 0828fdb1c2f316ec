#!/usr/bin/env bash
# Installs what the program, its tests and the simulator need on Debian 12.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev iputils-ping)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Debian's clang 14 with libFuzzer for the fuzz targets (scripts/fuzz.sh).
# Without it everything else still builds and runs; the fuzz step then says
# that it was skipped.
fuzz_packages=(clang-14 libclang-rt-14-dev)
fuzz_missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || fuzz_missing+=("$p")
done
if [ ${#fuzz_missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${fuzz_missing[@]}"; }; then
    echo "install-deps: clang 14 with libFuzzer could not be installed: the fuzz targets will be skipped" >&2
  fi
fi
