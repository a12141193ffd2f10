#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says; names each such file.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)

mapfile -d '' files < <(find src tests bench tools -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
clang-format "${mode[@]}" "${files[@]}"
