#!/usr/bin/env bash
# Builds everything, starts a virtual X display (Xvfb) and the simulator with
# its demo installation, and saves a picture of every window the demo
# reaches under build/screens/: the search and the project window, each
# node's firmware window with each of its tabs (Configure after a Read) and
# its box editor, and the tools. The windows are found by searching the bus
# and opening each node found, so a new family's window is pictured as soon
# as the demo holds a node of it.
#
#   scripts/screens.sh [--groups FROM-TO]   (the groups searched; default 1-3)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
groups="1-3"
if [ "${1:-}" = "--groups" ] && [ -n "${2:-}" ]; then
  groups=$2
fi

scripts/build.sh
if ! dpkg -s xvfb xauth >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq xvfb xauth
fi

out="$root/build/screens"
rm -rf "$out"
mkdir -p "$out"
. scripts/demo-sim.sh

xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/tests/vaskor-screens" --port "$port" --out "$out" --groups "$groups"
