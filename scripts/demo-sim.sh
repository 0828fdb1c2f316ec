# Sourced by the scripts that work against the simulator's demo installation:
# starts it on a free local TCP port (its buttons pressed by itself, --presses)
# and sets $port, $tmp (a folder removed at exit) and $sim_pid; the
# simulator stops when the script ends. Needs $root, the checkout; with
# $sim_config set, the simulator runs that installation file instead of the
# demo (and presses nothing).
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

sim_args=(--tcp 0 --presses)
if [ -n "${sim_config:-}" ]; then
  sim_args+=(--config "$sim_config")
fi
"$root/build/sim/vaskor-sim" "${sim_args[@]}" >"$tmp/sim.out" 2>"$tmp/sim.err" &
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
  cat "$tmp/sim.err" >&2
  exit 1
fi
