# Sourced by the with-* wrappers: a private desktop session for one command.
#
# Sourcing creates a temporary folder, points HOME, the XDG folders and the
# runtime folder into it, and sets a trap that stops everything started here
# (the command too) and removes the folder however the wrapper ends: normal
# exit, failure, or SIGINT/SIGTERM/SIGHUP. Daemons write their diagnostics to
# logs inside the folder, shown only when a daemon fails to start.
#
#   session_start_bus       a session bus nothing can be auto-started on
#   session_start_keyring   a real gnome-keyring Secret Service, unlocked
#   session_lock_keyring    locks its default collection (no prompt needed)
#   session_run CMD...      runs the command; its status is the wrapper's

session_conf_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
session_root=$(mktemp -d "${TMPDIR:-/tmp}/wrenfield-session.XXXXXX")
session_pids=()

session_cleanup() {
  local i
  # Newest first: the command, then the daemons it used, the bus last.
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    kill "${session_pids[i]}" 2>/dev/null || true
    wait "${session_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$session_root"
}
trap session_cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

session_fail() {
  echo "${0##*/}: $1" >&2
  [[ -s "$2" ]] && cat "$2" >&2
  exit 1
}

export HOME="$session_root/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$session_root/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nothing of the caller's own session may leak in.
unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL

session_start_bus() {
  local address_pipe="$session_root/bus-address"
  mkfifo "$address_pipe"
  dbus-daemon --config-file="$session_conf_dir/private-bus.conf" --nofork --nopidfile \
    --address="unix:dir=$session_root" --print-address=3 \
    3>"$address_pipe" 2>"$session_root/bus.log" </dev/null &
  session_pids+=($!)
  # The daemon writes its address once it listens; EOF without it means it died.
  read -r DBUS_SESSION_BUS_ADDRESS <"$address_pipe" || true
  [[ -n "$DBUS_SESSION_BUS_ADDRESS" ]] || session_fail "the session bus did not start" "$session_root/bus.log"
  export DBUS_SESSION_BUS_ADDRESS
}

# REQUIRES: session_start_bus. The keyring's password is "pw".
session_start_keyring() {
  printf pw | gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$session_root/keyring.log" 2>&1 &
  session_pids+=($!)
  gdbus wait --session --timeout 30 org.freedesktop.secrets >/dev/null 2>&1 ||
    session_fail "gnome-keyring did not start" "$session_root/keyring.log"
}

# REQUIRES: session_start_keyring.
session_lock_keyring() {
  gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets \
    --method org.freedesktop.Secret.Service.Lock "[objectpath '/org/freedesktop/secrets/aliases/default']" \
    >"$session_root/lock.log" 2>&1 || session_fail "the keyring could not be locked" "$session_root/lock.log"
}

session_run() {
  # In the background so a signal to the wrapper is handled at once; stdin is
  # passed on explicitly because background jobs would get /dev/null.
  "$@" <&0 &
  session_pids+=($!)
  local status=0
  wait "$!" || status=$?
  exit "$status"
}
