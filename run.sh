#!/usr/bin/env bash
# Runs the client against the local reference portal: installs what is missing, builds the `dev`
# preset, starts veltra-portal (its data folder is generated on the first run), waits until it
# answers, runs the client and stops the portal when the client exits.
#
# Environment: VELTRA_DEMO_PASSWORD sets the demo account's password (otherwise the first run
# prints a generated one).
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Run the client under a virtual X server instead:  xvfb-run -a ./run.sh" >&2
    exit 1
fi

scripts/install-dependencies.sh
cmake --preset dev
cmake --build --preset dev --target veltra app veltra-portal

build=build/dev
cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
data_dir=$(cache_value VELTRA_PORTAL_DATA_DIR)
port=$(cache_value VELTRA_PORTAL_PORT)
data_dir=${data_dir:-$build/portal-data}
port=${port:-8443}

portal_args=(--data-dir "$data_dir" --listen "127.0.0.1:$port" --admin-listen "127.0.0.1:$((port + 1))")
password_file=""
if [ -n "${VELTRA_DEMO_PASSWORD:-}" ]; then
    # Through a private file rather than the command line, where other users could read it.
    password_file=$(mktemp)
    chmod 600 "$password_file"
    printf '%s\n' "$VELTRA_DEMO_PASSWORD" > "$password_file"
    portal_args+=(--demo-password-file "$password_file")
fi

portal_pid=""
stop_portal() {
    [ -n "$password_file" ] && rm -f "$password_file"
    if [ -n "$portal_pid" ] && kill -0 "$portal_pid" 2>/dev/null; then
        kill -TERM "$portal_pid"
        wait "$portal_pid" || true
    fi
}
trap stop_portal EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "Starting the reference portal on https://127.0.0.1:$port/mobile/ (request log: $build/portal.log)"
"$build/veltra-portal" "${portal_args[@]}" 2>>"$build/portal.log" &
portal_pid=$!

for _ in $(seq 1 240); do
    if ! kill -0 "$portal_pid" 2>/dev/null; then
        echo "run.sh: the portal stopped during start-up; see $build/portal.log" >&2
        exit 1
    fi
    if [ -f "$data_dir/ca.pem" ] && curl -sf --cacert "$data_dir/ca.pem" -X POST -o /dev/null \
        "https://127.0.0.1:$port/mobile/getVersion"; then
        break
    fi
    sleep 0.5
done
if ! curl -sf --cacert "$data_dir/ca.pem" -X POST -o /dev/null "https://127.0.0.1:$port/mobile/getVersion"; then
    echo "run.sh: the portal did not answer within two minutes; see $build/portal.log" >&2
    exit 1
fi
[ -n "$password_file" ] && rm -f "$password_file" && password_file=""

echo "Sign in with the demo account demo@veltra.example: its password is VELTRA_DEMO_PASSWORD, or the one the portal printed on its first run."
status=0
"$build/veltra" "$@" || status=$?
exit "$status"
