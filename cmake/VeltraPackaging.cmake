# How the client is installed and packaged.
#
# Every platform installs one self-contained folder, the layout the host expects:
#
#     veltra (veltra.exe)    the host
#     data/app.so (app.dll)  the module, found by the host beside itself
#     licences/              COPYING (the client's GPL-3.0-or-later), licences.md (what the client
#                            is made of and under which licences), notices/ (the libraries' notices)
#
# Nothing in it points into the build tree: the host finds the module from its own path, the
# binaries carry no RPATH (every library comes from the system on Linux; on Windows they are
# deployed beside veltra.exe), and the translations, fonts and pictures are resources of the module.
# On Linux, `cmake --install` adds the desktop integration under share/ (component "desktop");
# the launcher /usr/bin/veltra (component "launcher") exists only in the .deb.

include(${CMAKE_CURRENT_LIST_DIR}/VeltraPackageMetadata.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/VeltraLicenceNotices.cmake)

set(VELTRA_DEB_INSTALL_DIR "/opt/veltra" CACHE PATH "Folder of the client when installed from the .deb")

install(FILES "${PROJECT_SOURCE_DIR}/packaging/COPYING" "${PROJECT_SOURCE_DIR}/docs/licences.md"
    DESTINATION licences)
if(NOT WIN32)
    foreach(notice IN LISTS VELTRA_LICENCE_NOTICES)
        string(REPLACE "=" ";" notice_parts "${notice}")
        list(GET notice_parts 0 notice_name)
        list(GET notice_parts 1 notice_source)
        install(FILES "${notice_source}" DESTINATION licences/notices RENAME "${notice_name}.txt")
    endforeach()
endif()

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/VeltraPackageWindows.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/VeltraPackageNsis.cmake)
elseif(UNIX AND NOT APPLE)
    add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)
    # A symbolic link, so that the host still finds its folder (Qt resolves the link).
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/packaging/launcher")
    file(CREATE_LINK "${VELTRA_DEB_INSTALL_DIR}/veltra" "${CMAKE_BINARY_DIR}/packaging/launcher/veltra"
        SYMBOLIC)
    install(FILES "${CMAKE_BINARY_DIR}/packaging/launcher/veltra" DESTINATION bin
        COMPONENT launcher EXCLUDE_FROM_ALL)
    include(${CMAKE_CURRENT_LIST_DIR}/VeltraPackageLinux.cmake)
endif()

include(CPack)
