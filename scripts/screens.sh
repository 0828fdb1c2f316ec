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
tmp=$(mktemp -d)
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

"$root/build/sim/vaskor-sim" --tcp 0 --presses >"$tmp/sim.out" &
sim_pid=$!
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/^tcp: //p' "$tmp/sim.out")
  [ -n "$port" ] && break
  kill -0 "$sim_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "screens.sh: the simulator did not start" >&2
  exit 1
fi

xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$root/build/tests/vaskor-screens" --port "$port" --out "$out" --groups "$groups"
