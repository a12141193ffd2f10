# Read by CPack each time a generator runs (CPACK_PROJECT_CONFIG_FILE), with the CPACK_ variables
# of CPackConfig.cmake set.

if(CPACK_GENERATOR STREQUAL "DEB")
    # The client folder becomes /opt/veltra; the desktop entry, the icons and the launcher go
    # under /usr, where desktops and the shell look for them.
    set(CPACK_PACKAGING_INSTALL_PREFIX "/")
    set(CPACK_INSTALL_CMAKE_PROJECTS
        "${CPACK_VELTRA_BUILD_DIR};veltra;Unspecified;${CPACK_VELTRA_DEB_INSTALL_DIR}"
        "${CPACK_VELTRA_BUILD_DIR};veltra;desktop;/usr"
        "${CPACK_VELTRA_BUILD_DIR};veltra;launcher;/usr")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_VELTRA_ARCHIVE_NAME}")
endif()
