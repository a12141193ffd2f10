#!/usr/bin/env bash
# Installs the Debian 12 packages the client, the reference portal, the tests and the packaging
# (dpkg-shlibdeps and file for CPack's .deb, desktop-file-validate, makensis for the Windows
# installer check) need, when any is missing. Safe to run again: it does nothing when everything
# is there.
set -euo pipefail

packages=(
    cmake ninja-build ccache pkg-config g++
    qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-multimedia-dev gstreamer1.0-plugins-good gstreamer1.0-libav
    qcoro-qt6-dev libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev
    qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus dbus-x11
    libpoppler-qt6-dev libqpdf-dev poppler-utils
    libzip-dev zipcmp zipmerge ziptool libpng-dev
    libkainjow-mustache-dev fonts-material-design-icons-iconfont fonts-font-awesome
    libcpp-httplib-dev libssl-dev openssl curl ffmpeg
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
    xvfb xauth at-spi2-core python3-pyatspi imagemagick xdotool
    clang-format python3
    dpkg-dev file desktop-file-utils nsis
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
