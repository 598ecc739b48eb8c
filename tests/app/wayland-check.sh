#!/bin/sh
# Runs a test program under a Wayland compositor of its own: a headless
# weston on a socket of its own, in a runtime directory of its own, with no X
# display, so that the toolkit takes its Wayland plugin.
# Usage: wayland-check.sh PROGRAM [ARGUMENTS]. Exit status 77 (skipped) only
# when weston cannot start here; a missing weston is a failure, since make
# test installs it.
command -v weston >/dev/null 2>&1 || { echo "wayland-check: weston is missing (make deps installs it)"; exit 1; }
runtime=$(mktemp -d /tmp/orbelin-wayland-check-XXXXXX) || exit 1
chmod 700 "$runtime"
socket=orbelin-check-$$
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
tries=0
until [ -S "$runtime/$socket" ]; do
    if ! kill -0 "$compositor" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "SKIPPED: weston did not start here:"; cat "$runtime/weston.log"
        exit 77
    fi
    sleep 0.05
    tries=$((tries + 1))
done
# The toolkit's Wayland plugin leaves its protocol objects to the end of the
# process and is unloaded before the leak check runs, so that its frames have
# no names to suppress: under AddressSanitizer leaks are not counted here (the
# program's own code is checked for them offscreen in the other tests).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
env -u DISPLAY -u QT_QPA_PLATFORMTHEME XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    QT_QPA_PLATFORM=wayland TZ=UTC LC_ALL=C.UTF-8 "$@"
