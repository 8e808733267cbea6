#!/bin/sh
# Runs a test program inside a private D-Bus session whose Secret Service is a keyring daemon
# unlocked with a test password in a temporary home; the daemon, the bus and the home are gone
# when the program has ended. Bounded in time as a whole. With PD_TEST_KEYRING=missing the daemon
# starts without any keyring of its own, as on a desktop where none was ever made: nothing has the
# default alias.
set -u
if [ "${PD_IN_TEST_KEYRING:-}" != 1 ]; then
  PD_IN_TEST_KEYRING=1 exec timeout -k 5 100 dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d /tmp/pd_keyring_test.XXXXXX) || exit 1
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

if [ "${PD_TEST_KEYRING:-}" = missing ]; then
  gnome-keyring-daemon --foreground --components=secrets </dev/null >/dev/null 2>&1 &
else
  printf '%s' 'pd-test-keyring' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
fi
daemon=$!
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; do
  tries=$((tries + 1))
  [ "$tries" -ge 100 ] && break
  sleep 0.1
done

"$@"
status=$?
kill "$daemon" 2>/dev/null
wait "$daemon" 2>/dev/null
rm -rf "$home"
exit "$status"
