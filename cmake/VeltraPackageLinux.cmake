# The Linux packages: a .deb that installs the client folder as /opt/veltra with the desktop entry,
# the icons and the launcher /usr/bin/veltra, and a .tar.gz of the folder as `cmake --install`
# lays it out (the desktop entry and icons under share/, for a user to place).

set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_STRIP_FILES ON)
# Read when each generator runs (see VeltraCPackGenerators.cmake).
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/VeltraCPackGenerators.cmake")
set(CPACK_VELTRA_BUILD_DIR "${CMAKE_BINARY_DIR}")
set(CPACK_VELTRA_DEB_INSTALL_DIR "${VELTRA_DEB_INSTALL_DIR}")
set(CPACK_VELTRA_ARCHIVE_NAME "veltra-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")

set(CPACK_DEBIAN_PACKAGE_NAME "veltra")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the host and the module link are found by dpkg-shlibdeps (Qt Svg among them, whose
# package also holds the SVG image and icon plugins); these are what they load at run time by name
# or through Qt and GStreamer plugins, which no linker records.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(VELTRA_DEBIAN_RUNTIME_DEPENDS
    "libsecret-1-0"                 # QtKeychain's Secret Service access, loaded by name
    "libssl3"                       # Qt's TLS backend plugin loads OpenSSL at run time
    "libgstreamer1.0-0"             # the host checks the media libraries by name
    "gstreamer1.0-plugins-base"     # playback pipeline of the video player
    "gstreamer1.0-plugins-good"     # MP4 demuxing
    "gstreamer1.0-libav"            # H.264 and AAC decoding
    "qt6-image-formats-plugins"     # pictures in formats beyond PNG and JPEG (WebP, TIFF, ...)
)
list(JOIN VELTRA_DEBIAN_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A Secret Service keeps the session (GNOME's keyring; KDE's wallet offers the same service);
# Wayland sessions run Qt natively with its Wayland plugin (XWayland otherwise).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | libkf5wallet-bin, qt6-wayland")
