# Sourced by the scripts that work against the simulator's demo installation:
# starts it on a free local TCP port (its door button pressed once a second)
# and sets $port, $tmp (a folder removed at exit) and $sim_pid; the
# simulator stops when the script ends. Needs $root, the checkout.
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
  echo "$(basename "$0"): the simulator did not start" >&2
  exit 1
fi
