#!/usr/bin/env bash
# Builds the Linux packages of the client on Debian 12: installs what is missing, configures and
# builds the `release` preset (production portal, system certificates only) and runs CPack.
# The .deb and the .tar.gz land in build/release/packages/ (see README.md, "Install").
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset release
cmake --build --preset release
rm -rf build/release/packages
cpack --config build/release/CPackConfig.cmake
echo "Packages:"
ls -l build/release/packages/*.deb build/release/packages/*.tar.gz
