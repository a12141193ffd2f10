#!/usr/bin/env bash
# Builds the `release` preset and its Linux packages (scripts/package.sh), then proves them:
# the .deb holds the layout and declares its run-time dependencies, no binary points into the
# build tree, and the client starts, shows its root view and closes normally from the unpacked
# .deb, from the unpacked .tar.gz and from a `cmake --install` into an empty folder.
# CI runs it after the tests (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/package.sh

build=build/release
packages=$build/packages
deb=$(echo "$packages"/veltra_*.deb)
tarball=$(echo "$packages"/veltra-*.tar.gz)
for package in "$deb" "$tarball"; do
    [ -f "$package" ] || { echo "check-package: no package $package" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

# --- The .deb's layout ---------------------------------------------------------------------------
dpkg-deb -x "$deb" "$work/deb"
root=$work/deb
[ -x "$root/opt/veltra/veltra" ] || fail "the .deb has no executable /opt/veltra/veltra"
[ -f "$root/opt/veltra/data/app.so" ] || fail "the .deb has no /opt/veltra/data/app.so"
[ "$(readlink "$root/usr/bin/veltra" || true)" = /opt/veltra/veltra ] \
    || fail "the .deb's /usr/bin/veltra is not a link to /opt/veltra/veltra"
[ -f "$root/usr/share/applications/veltra.desktop" ] || fail "the .deb has no desktop entry"
for size in 16 22 24 32 48 64 128 256 512; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/veltra.png" ] || fail "the .deb has no ${size} px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/veltra.svg" ] || fail "the .deb has no scalable icon"
[ -f "$root/usr/share/doc/veltra/copyright" ] || fail "the .deb has no /usr/share/doc/veltra/copyright"
cmp -s "$root/opt/veltra/licences/COPYING" packaging/COPYING || fail "the .deb does not carry the GPL as licences/COPYING"
[ -f "$root/opt/veltra/licences/licences.md" ] || fail "the .deb has no licences/licences.md"
notices=$(find "$root/opt/veltra/licences/notices" -name '*.txt' | wc -l)
expected_notices=$(grep -c '^ *"[^"]*=/usr/share/' cmake/VeltraLicenceNotices.cmake)
[ "$notices" -eq "$expected_notices" ] || fail "the .deb has $notices licence notices, not $expected_notices"

# --- Its dependencies: what dpkg-shlibdeps found and what is loaded at run time ------------------
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6svg6 libpoppler-qt6-3 libqpdf29 libzip4 libsqlite3-0 \
    libqt6keychain1 libsecret-1-0 libssl3 libgstreamer1.0-0 gstreamer1.0-plugins-base \
    gstreamer1.0-plugins-good gstreamer1.0-libav qt6-image-formats-plugins; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the .deb does not depend on $package"
done

# Every package it names exists in Debian 12 and installs beside it (apt's simulation, no change).
apt-get install --simulate --no-install-recommends "$PWD/$deb" >"$work/apt.log" 2>&1 \
    || fail "apt cannot install the .deb: $(tail -5 "$work/apt.log")"

# --- Nothing points into the build tree ----------------------------------------------------------
for binary in "$root/opt/veltra/veltra" "$root/opt/veltra/data/app.so"; do
    if readelf -d "$binary" | grep -Eq 'RPATH|RUNPATH'; then
        fail "$(basename "$binary") carries an RPATH: $(readelf -d "$binary" | grep -E 'RPATH|RUNPATH')"
    fi
    if grep -qF "$PWD/build" "$binary"; then
        fail "$(basename "$binary") names the build folder $PWD/build"
    fi
done

# --- The client starts from each unpacked form --------------------------------------------------
mkdir "$work/tarball"
tar -xzf "$tarball" -C "$work/tarball"
tarball_client=$(echo "$work"/tarball/veltra-*/veltra)
cmake --install "$build" --prefix "$work/installed" >/dev/null
for client in "$root/opt/veltra/veltra" "$tarball_client" "$work/installed/veltra"; do
    scripts/with-private-keyring.sh scripts/start-until-shown.sh "$client" || fail "$client did not start and close"
done

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures check(s) failed" >&2
    exit 1
fi
echo "Packages checked:"
ls -l "$deb" "$tarball"
