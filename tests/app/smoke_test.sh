#!/usr/bin/env bash
# The real app under Xvfb on a private session bus, with a fresh data folder:
# the window "main" appears at 1000 x 700 with a 640 x 420 minimum, the
# database and its write-ahead log appear, the page reports the engine's
# version and a database round trip, a close request ends the process, and
# a data folder that cannot be set up ends it with the setup message before
# any window exists.
#
# usage: smoke_test.sh <wrenfield> <x11_close_request> <artifacts dir>
set -euo pipefail
app=$1 close_request=$2 artifacts=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

failed() { echo "FAIL: $*" >&2; sed 's/^/  app stdout: /' "$work/out" >&2 || true; sed 's/^/  app stderr: /' "$work/err" >&2 || true; exit 1; }
wait_for() {  # wait_for <seconds> <command...>
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do ((SECONDS < deadline)) || return 1; sleep 0.2; done
}
run_app() {  # run_app <XDG_DATA_HOME>: starts the app in the background, sets pid
  HOME="$work/home" XDG_DATA_HOME="$1" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
    dbus-run-session -- "$app" >"$work/out" 2>"$work/err" &
  pid=$!
}

mkdir -p "$work/home"
data="$work/data/dev.wrenfield.desktop"
run_app "$work/data"
window=$(timeout 40 xdotool search --sync --onlyvisible --name '^Wrenfield$' | head -n 1) || failed "no window titled Wrenfield"

geometry=$(xwininfo -id "$window")
grep -q 'Width: 1000$' <<<"$geometry" && grep -q 'Height: 700$' <<<"$geometry" ||
  failed "window is not 1000 x 700: $geometry"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 640 by 420' ||
  failed "window does not hold a 640 x 420 minimum: $(xprop -id "$window" WM_NORMAL_HINTS)"

[ -f "$data/wrenfield.db" ] || failed "no database at $data/wrenfield.db"
[ "$(head -c 16 "$data/wrenfield.db")" = "SQLite format 3" ] || failed "wrenfield.db is not a SQLite database"

# The web view writes the page's console lines to the app's standard error.
wait_for 40 grep -q 'wrenfield: ready engine=0.1.1 db=ok' "$work/err" ||
  failed "the page did not report the engine and a database round trip"
[ -f "$data/wrenfield.db-wal" ] || failed "no write-ahead log beside the database after the page read it"
wait_for 10 grep -q 'wrenfield: first-frame' "$work/err" || failed "the page did not report its first frame"
! grep -q 'wrenfield: log stream failed' "$work/err" || failed "the page could not read the log at /log: $(grep 'log stream failed' "$work/err")"
# The compositor may show the frame a little after the page reports it.
sleep 2
import -window "$window" "$artifacts/app-first-screen.png"

# Every start shows Today; a click on the sidebar's Inbox row switches the
# main area, so the window's picture changes.
xdotool mousemove --window "$window" 60 103 click 1
sleep 1
import -window "$window" "$artifacts/app-inbox.png"
changed=$(compare -metric AE "$artifacts/app-first-screen.png" "$artifacts/app-inbox.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || failed "clicking Inbox changed only ${changed} pixels of the window"

"$close_request" "$window"
wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || failed "the app did not end after a close request"
wait "$pid" || failed "the app ended with status $? after a close request"

# Setup failures: the data folder's place is taken by a file, and the
# database's place by a folder. Either ends the process with the setup
# message, and no window appears.
touch "$work/blocked"
run_app "$work/blocked"
if wait "$pid"; then failed "the app ran with an impossible data folder"; fi
grep -q '^failed to set up Wrenfield: ' "$work/err" || failed "no setup message for a data folder that cannot be created"
grep -q 'blocked' "$work/err" || failed "the setup message does not name the folder"

mkdir -p "$work/data2/dev.wrenfield.desktop/wrenfield.db"
run_app "$work/data2"
if wait "$pid"; then failed "the app ran with a database that cannot be opened"; fi
grep -q '^failed to set up Wrenfield: ' "$work/err" || failed "no setup message for a database that cannot be opened"
xdotool search --onlyvisible --name '^Wrenfield$' >/dev/null 2>&1 && failed "a window appeared although setup failed"

echo "app smoke test passed; screenshot: $artifacts/app-first-screen.png"
