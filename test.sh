#!/usr/bin/env bash
# Builds the client, the reference portal and every test, and runs the tests through CTest.
# Usage: ./test.sh [--preset dev|ci] [extra ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")"

preset=dev
if [ "${1:-}" = "--preset" ]; then
    preset=$2
    shift 2
fi

scripts/install-dependencies.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
scripts/with-private-keyring.sh ctest --preset "$preset" -j "$(nproc)" "$@"
