#!/usr/bin/env bash
# Starts the client as a user would, but offscreen and with fresh data, cache and settings
# folders; waits until it reports its root view on screen; closes it with SIGTERM (the host closes
# the window as a user would) and checks that it ended with exit code 0.
# Prints "<executable>: root view shown after <ms> ms", the time from starting the process.
#
# Usage: scripts/start-until-shown.sh <veltra executable> [time limit in seconds, default 120]
# The client reaches its secure store at start-up: run this inside scripts/with-private-keyring.sh.
set -euo pipefail

executable=$1
limit_s=${2:-120}
[ -x "$executable" ] || { echo "start-until-shown: $executable is not an executable" >&2; exit 1; }

work=$(mktemp -d)
pid=""
drain=""
cleanup() {
    if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
    if [ -n "$drain" ]; then kill "$drain" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/console"

show_console() {
    echo "--- console of $executable ---" >&2
    cat "$work/console.log" >&2
    echo "---" >&2
}

now_us() { echo "${EPOCHREALTIME/./}"; }

start_us=$(now_us)
env QT_QPA_PLATFORM=offscreen VELTRA_REPORT_ROOT_VIEW=1 \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" \
    "$executable" 2>"$work/console" &
pid=$!
# Opening the reading end lets the client open its console; when the client ends, reading ends.
exec 3<"$work/console"

deadline_us=$((start_us + limit_s * 1000000))
shown_us=""
ended=""
touch "$work/console.log"
while [ -z "$shown_us" ] && [ -z "$ended" ]; do
    remaining_us=$((deadline_us - $(now_us)))
    [ "$remaining_us" -gt 0 ] || break
    read_status=0
    IFS= read -r -t "$((remaining_us / 1000000 + 1))" -u 3 line || read_status=$?
    if [ "$read_status" -gt 128 ]; then
        break # the time limit passed
    elif [ "$read_status" -ne 0 ]; then
        ended=yes # the client closed its console: it ended
        [ -z "$line" ] && break
    fi
    printf '%s\n' "$line" >>"$work/console.log"
    [ "$line" = "Root view shown" ] && shown_us=$(now_us)
done

if [ -z "$shown_us" ]; then
    if [ -n "$ended" ]; then
        status=0
        wait "$pid" || status=$?
        pid=""
        echo "start-until-shown: $executable ended with exit code $status before showing its root view" >&2
    else
        echo "start-until-shown: $executable did not show its root view within $limit_s s" >&2
    fi
    show_console
    exit 1
fi

# Keep reading what the client prints while it closes, so that it never blocks on its console.
cat <&3 >>"$work/console.log" &
drain=$!
exec 3<&-
kill -TERM "$pid"
# The client has the time limit again to close; whichever ends first, it or the limit, decides.
sleep "$limit_s" &
limit_pid=$!
finished=""
status=0
wait -n -p finished "$pid" "$limit_pid" || status=$?
if [ "$finished" = "$limit_pid" ]; then
    echo "start-until-shown: $executable did not close within $limit_s s of SIGTERM" >&2
    show_console
    exit 1 # the EXIT trap kills it
fi
pid=""
kill "$limit_pid" 2>/dev/null || true
wait "$drain" || true
drain=""
if [ "$status" -ne 0 ]; then
    echo "start-until-shown: $executable ended with exit code $status after SIGTERM" >&2
    show_console
    exit 1
fi
echo "$executable: root view shown after $(((shown_us - start_us) / 1000)) ms"
