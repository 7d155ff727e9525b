#!/usr/bin/env bash
# Time from process start to the first painted frame of the UI, over a few
# runs of the real app under Xvfb, beside a baseline from the same run: the
# time an X client with no web view (xmessage) needs to map its window.
#
# usage: startup.sh <wrenfield> [runs]   (run it under tests/display/with-xvfb)
set -euo pipefail
app=$1 runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for i in $(seq "$runs"); do
  start=$(now_ms)
  xmessage -name baseline-window "baseline" &
  xm=$!
  xdotool search --sync --classname baseline-window >/dev/null
  echo $(( $(now_ms) - start )) >>"$work/baseline"
  kill $xm; wait $xm 2>/dev/null || true

  rm -rf "$work/data"
  start=$(now_ms)
  HOME="$work" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    dbus-run-session -- "$app" >/dev/null 2>"$work/out" &
  pid=$!
  deadline=$((SECONDS + 40))
  until frame=$(grep -o 'wrenfield: first-frame [0-9]*' "$work/out" | awk '{print $3}') && [ -n "$frame" ]; do
    ((SECONDS < deadline)) || { echo "no first frame" >&2; exit 1; }
    sleep 0.05
  done
  echo $(( frame - start )) >>"$work/app"
  kill $pid; wait $pid 2>/dev/null || true
done

printf '%-44s %8s\n' "start-up (median of $runs)" "ms"
printf '%-44s %8s\n' "wrenfield: process start to first frame" "$(median <"$work/app")"
printf '%-44s %8s\n' "baseline: xmessage start to mapped window" "$(median <"$work/baseline")"
