#!/usr/bin/env bash
# Builds the simulator and the picture taker, starts a virtual X display
# (Xvfb) and the simulator with an installation, and saves a picture of
# every window it reaches under build/screens/: the search and the project
# window, each node's firmware window with each of its tabs (Configure after
# a Read) and its box editor, and the tools. The windows are found by
# searching the bus and opening each node found, so a window is pictured as
# soon as the installation holds a node of it.
#
#   scripts/screens.sh [--config FILE] [--groups FROM-TO]
#
# --config FILE: the simulator's installation file (default: its demo
# installation; sim/installations/every-version.json has a node of every
# firmware window); --groups: the groups searched (default 1-3).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
groups="1-3"
sim_config=""
while [ $# -gt 0 ]; do
  case "$1" in
    --groups) groups=${2:?--groups needs FROM-TO}; shift 2 ;;
    --config) sim_config=$(realpath "${2:?--config needs a file}"); shift 2 ;;
    *) echo "usage: scripts/screens.sh [--config FILE] [--groups FROM-TO]" >&2; exit 2 ;;
  esac
done

scripts/build.sh vaskor-sim vaskor-screens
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
