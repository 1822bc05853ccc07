#!/usr/bin/env bash
# The executable as a player starts it, in a window (run inside xvfb-run): --trace records the run,
# a click on Play (xdotool) leads to the level map, which shows an ad; closing the window the way a
# window manager does ends the game with exit code 0.
#   check_window_run.sh SUGARPLUM WORKDIR
set -euo pipefail
exe=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
trace=$work/trace.jsonl

"$exe" --data-dir "$work/data/" --trace "$trace" 2> "$work/stderr.txt" &
pid=$!
fail() { echo "window run: $*" >&2; kill "$pid" 2> /dev/null || true; tail -5 "$work/stderr.txt" >&2; exit 1; }
waitFor() {  # PATTERN SECONDS: until the trace holds a line matching PATTERN
  for _ in $(seq $(($2 * 10))); do
    grep -q "$1" "$trace" 2> /dev/null && return 0
    kill -0 "$pid" 2> /dev/null || fail "the game ended early"
    sleep 0.1
  done
  fail "no $1 in the trace within $2 s"
}

waitFor '"name":"Main_Scrren"' 30
window=$(xdotool search --pid "$pid" --name . | head -1)
[ -n "$window" ] || fail "no window"
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
sleep 4  # home takes taps 3.6 s after it appears
# Play: design point (130, 700) of 640 x 1136, inside the button with the banner's shrink or without.
xdotool mousemove --window "$window" $((width * 130 / 640)) $((height * (1136 - 700) / 1136)) click 1
waitFor '"name":"Level_Map"' 10
sleep 0.3
line=$(grep -n '"name":"Level_Map"' "$trace" | head -1 | cut -d: -f1)
for _ in $(seq 50); do
  tail -n +"$line" "$trace" | grep -q '"ev":"ad","op":"show"' && break
  sleep 0.1
done
tail -n +"$line" "$trace" | grep -q '"ev":"ad","op":"show"' || fail "no ad shown on the level map"

python3 "$here/send_window_close.py" "$window"
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after the window's close"
echo "window run: level map reached, an ad shown, closed with exit code 0"
