#!/usr/bin/env bash
# Runs the acceptance walk against a build: a virtual X server on a free display, and inside a
# private D-Bus session with a throw-away keyring (where the accessibility bus is started on
# demand) the walk itself, which drives the real client as a screen reader would.
# Usage: run-walk.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)

work=$(mktemp -d)
xvfb_pid=""
walk_pid=""
stop_all() {
    # The walk runs in its own process group (setsid): its session bus, keyring and accessibility
    # bus end with it.
    if [ -n "$walk_pid" ] && kill -0 "$walk_pid" 2>/dev/null; then
        kill -TERM -- "-$walk_pid" 2>/dev/null || true
        wait "$walk_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill -TERM "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb writes the display number it took to the descriptor given with -displayfd.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "run-walk.sh: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
[ -s "$work/display" ] || { echo "run-walk.sh: Xvfb gave no display number within 10 s" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_MODULES=""
setsid "$source_dir/scripts/with-private-keyring.sh" /usr/bin/python3 "$here/walk.py" --build "$build" &
walk_pid=$!
status=0
wait "$walk_pid" || status=$?
walk_pid=""
exit "$status"
