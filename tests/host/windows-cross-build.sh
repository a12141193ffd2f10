#!/usr/bin/env bash
# Cross-compiles the host's Windows layer and resource script with mingw-w64 and links them into
# one executable. Usage: windows-cross-build.sh <source-dir> <work-dir>
set -euo pipefail
source_dir=$1
work_dir=$2
host="$source_dir/src/host"
mkdir -p "$work_dir"

x86_64-w64-mingw32-windres -I "$host/win" -O coff "$host/win/veltra.rc" -o "$work_dir/veltra.res"
x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -static \
    -I "$host" -I "$source_dir/src/app" \
    "$host/win/WindowsPlatform.cpp" "$host/HostDecisions.cpp" "$source_dir/tests/host/WindowsLinkCheck.cpp" \
    "$work_dir/veltra.res" \
    -ldwmapi -lshcore -lole32 -lshell32 -ladvapi32 -luser32 \
    -o "$work_dir/veltra-link-check.exe"
echo "Windows layer and resources cross-built: $work_dir/veltra-link-check.exe"
