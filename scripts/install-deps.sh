#!/usr/bin/env bash
# Installs what the program, its tests and the simulator need on Debian 12.
set -euo pipefail

# Installs those of the given packages that are not installed yet.
install_missing() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

install_missing g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev iputils-ping

# Debian's clang 14 with libFuzzer for the fuzz targets (scripts/fuzz.sh).
# Without it everything else still builds and runs; the fuzz step then says
# that it was skipped.
if ! install_missing clang-14 libclang-rt-14-dev; then
  echo "install-deps: clang 14 with libFuzzer could not be installed: the fuzz targets will be skipped" >&2
fi
