# Windows deployment, run by `cmake --install` (and so by CPack) after veltra.exe and
# data\app.dll are installed: everything they load goes beside veltra.exe, the only folder the
# loader searches for the module's DLLs (QLibrary loads data\app.dll by its path, and Windows
# looks for that DLL's own dependencies in the executable's folder, not in data\).
#
# - windeployqt: the Qt DLLs both binaries use and the plugins Qt loads (platform, styles, image
#   formats, TLS, multimedia), without Qt's own translations (the client embeds its texts).
# - file(GET_RUNTIME_DEPENDENCIES): the remaining DLLs from vcpkg (Poppler, qpdf, libzip, SQLite,
#   QtKeychain, QCoro, OpenSSL and what they pull in).
# - InstallRequiredSystemLibraries: the MSVC runtime, so no redistributable has to be installed.
# - vcpkg's copyright file of every port, under licences\vcpkg\<port>.txt.

find_program(VELTRA_WINDEPLOYQT windeployqt
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/tools/Qt6/bin"
    REQUIRED)

set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ".")
include(InstallRequiredSystemLibraries)

set(veltra_vcpkg_root "${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}")
install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    execute_process(
        COMMAND \"${VELTRA_WINDEPLOYQT}\" --release --no-translations --no-system-d3d-compiler
                --no-opengl-sw --dir \"\${prefix}\" \"\${prefix}/veltra.exe\" \"\${prefix}/data/app.dll\"
        COMMAND_ERROR_IS_FATAL ANY)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES \"\${prefix}/veltra.exe\"
        MODULES \"\${prefix}/data/app.dll\"
        DIRECTORIES \"${veltra_vcpkg_root}/bin\"
        PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
        POST_EXCLUDE_REGEXES \"[/\\\\\\\\][Ss]ystem32[/\\\\\\\\]\" \"[/\\\\\\\\][Ww]in[Ss]x[Ss][/\\\\\\\\]\"
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved)
    if(unresolved)
        message(FATAL_ERROR \"DLLs the client loads but the build cannot find: \${unresolved}\")
    endif()
    file(INSTALL \${resolved} DESTINATION \"\${prefix}\")
    file(GLOB port_copyrights \"${veltra_vcpkg_root}/share/*/copyright\")
    foreach(copyright IN LISTS port_copyrights)
        get_filename_component(port_folder \"\${copyright}\" DIRECTORY)
        get_filename_component(port \"\${port_folder}\" NAME)
        file(INSTALL \"\${copyright}\" DESTINATION \"\${prefix}/licences/vcpkg\" RENAME \"\${port}.txt\")
    endforeach()
")
