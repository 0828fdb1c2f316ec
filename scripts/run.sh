#!/usr/bin/env bash
# Builds the program and the simulator (scripts/test.sh builds the tests
# too), then
#   scripts/run.sh         starts the bus simulator with its demo installation
#                          on a free local port, its buttons pressed now and
#                          then, and the program with a settings file of its
#                          own (in a temporary folder, thrown away at the end)
#                          pointing at it; the simulator stops when the program
#                          ends;
#   scripts/run.sh --own   starts only the program, with the user's own
#                          settings, as with a real interface.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build.sh vaskor-programmer vaskor-sim

if [ "${1:-}" = "--own" ]; then
  shift
  exec "$root/build/vaskor-programmer" "$@"
fi

. scripts/demo-sim.sh
echo "Simulator (demo installation) on 127.0.0.1:$port"

# The demo installation lies in groups 1 to 3, so the search is kept to them.
settings="$tmp/vaskor-programmer.ini"
printf '[Settings]\r\nCOM=0\r\nIP=127.0.0.1\r\nPort=%s\r\nGroupFrom=1\r\nGroupTo=3\r\n' "$port" >"$settings"

args=(--settings "$settings")
if [ -d "$root/lang" ]; then
  args+=(--lang "$root/lang")
fi
"$root/build/vaskor-programmer" "${args[@]}" "$@"
