#!/usr/bin/env bash
# terminal_idle.sh [--runs N] [--seconds S] [--size COLUMNSxROWS] [BINARY]
# The CPU the terminal front end spends while a player looks at the hub's main screen and presses
# nothing. Each run plays the new-game road into a data folder of its own, starts BINARY (default:
# build/torvaline) in a tmux pane of the given size (default 120x36, wide enough for the athletes
# beside the blocks), presses TAP TO START as a player does, lets the screen settle, and then
# reads the game process's CPU time (user and system, every thread) over S seconds (default 20).
# Prints each run's figure and the median of the runs (default 5). Needs tmux.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs=5
seconds=20
size=120x36
binary="$root/build/torvaline"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    -*) echo "usage: $0 [--runs N] [--seconds S] [--size COLUMNSxROWS] [BINARY]" >&2; exit 2 ;;
    *) binary="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; shift ;;
  esac
done
columns="${size%x*}"
rows="${size#*x}"
command -v tmux >/dev/null || { echo "terminal_idle: tmux is not installed" >&2; exit 2; }
[ -x "$binary" ] || { echo "terminal_idle: no game binary at $binary" >&2; exit 2; }

# The date the road scripts play on, so the free gift and the notifications are the same each run.
readonly kClockStart=1767225600
readonly kPatienceSeconds=60
readonly kSettleSeconds=3

work="$(mktemp -d "${TMPDIR:-/tmp}/torvaline-idle-XXXXXX")"
socket="$work/tmux.sock"
tmux_() { env TERM=xterm tmux -S "$socket" "$@"; }
cleanup() {
  tmux_ kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# Polls the pane until it shows the text; fails after the patience runs out.
wait_for() {
  local until=$((SECONDS + kPatienceSeconds))
  while [ $SECONDS -lt $until ]; do
    if tmux_ capture-pane -p -t idle | grep -qF -- "$1"; then return 0; fi
    sleep 0.2
  done
  echo "terminal_idle: the pane never showed \"$1\"; it shows:" >&2
  tmux_ capture-pane -p -t idle >&2
  return 1
}

# Nanoseconds on a processor of every thread of the process.
cpu_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    total=$((total + $(cut -d' ' -f1 "$t")))
  done
  echo "$total"
}

"$binary" --data-dir "$work/save" --script "$root/tests/scripts/newgame.txt" --seed 1 \
  --clock-start "$kClockStart" >"$work/newgame.out" 2>&1 ||
  { echo "terminal_idle: the new-game road failed:" >&2; tail -5 "$work/newgame.out" >&2; exit 1; }

figures=()
for run in $(seq 1 "$runs"); do
  rm -rf "$work/data"
  cp -r "$work/save" "$work/data"
  tmux_ new-session -d -x "$columns" -y "$rows" -s idle \
    "LC_ALL=C.UTF-8 '$binary' --data-dir '$work/data' --clock-start $kClockStart; sleep 600"
  wait_for "TAP TO START"
  # The loading screen takes the tap only once it has finished: pressed again until it does.
  until=$((SECONDS + kPatienceSeconds))
  until tmux_ capture-pane -p -t idle | grep -qF "The Beach"; do
    [ $SECONDS -lt $until ] || { wait_for "The Beach"; exit 1; }
    number="$(tmux_ capture-pane -p -t idle | sed -n 's/.*\[\([0-9]*\)\] TAP TO START.*/\1/p' | head -1)"
    [ -n "$number" ] && tmux_ send-keys -t idle "$number"
    sleep 1
  done
  sleep "$kSettleSeconds"
  pid="$(pgrep -P "$(tmux_ display -p -t idle '#{pane_pid}')" | head -1 || true)"
  [ -n "$pid" ] || { echo "terminal_idle: the game is not running in the pane" >&2; exit 1; }
  before="$(cpu_ns "$pid")"
  sleep "$seconds"
  after="$(cpu_ns "$pid")"
  figure="$(awk -v d=$((after - before)) 'BEGIN { printf "%.3f", d / 1e9 }')"
  figures+=("$figure")
  echo "run $run: $figure s of CPU in $seconds s at the hub's main screen ($size)"
  tmux_ send-keys -t idle q
  tmux_ kill-server >/dev/null 2>&1 || true
done
median="$(printf '%s\n' "${figures[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
echo "median: $median s of CPU in $seconds s"
