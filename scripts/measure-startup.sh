#!/usr/bin/env bash
# Start-up time of a built client: starts it <runs> times (default 3) with fresh data folders,
# offscreen, in one private keyring session, and prints the time from process start to root view
# shown for each run (scripts/start-until-shown.sh).
#
# Usage: scripts/measure-startup.sh <veltra executable> [runs]
#   e.g. scripts/measure-startup.sh build/release/veltra
#        scripts/measure-startup.sh build/dev/veltra
set -euo pipefail
cd "$(dirname "$0")/.."

executable=$(realpath "$1")
runs=${2:-3}
scripts/with-private-keyring.sh bash -c '
    for _ in $(seq 1 "$2"); do
        scripts/start-until-shown.sh "$1"
    done
' measure-startup "$executable" "$runs"
