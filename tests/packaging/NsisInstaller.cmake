# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<folder> -DVERSION=<x.y.z> -DCOMPANY_NAME=<name>
#       [-DMAKENSIS=<makensis>] -P NsisInstaller.cmake
#
# Configures the NSIS probe for Windows, checks that CPack's configuration holds the installer
# settings, and, with makensis, builds the installer and checks it came out.

cmake_minimum_required(VERSION 3.25)
set(probe "${WORK_DIR}/probe")
file(REMOVE_RECURSE "${probe}")

execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}/tests/packaging/nsis-probe" -B "${probe}"
            -DCMAKE_SYSTEM_NAME=Windows -DVELTRA_SOURCE_DIR=${SOURCE_DIR}
            -DVELTRA_VERSION=${VERSION} "-DVELTRA_COMPANY_NAME=${COMPANY_NAME}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the NSIS probe does not configure for Windows")
endif()

# What the installer must do, as CPack reads it.
set(CPACK_GENERATOR "")
include("${probe}/CPackConfig.cmake")
foreach(expected
        "CPACK_GENERATOR=NSIS"
        "CPACK_NSIS_INSTALL_ROOT=$PROGRAMFILES64"
        "CPACK_PACKAGE_INSTALL_DIRECTORY=Veltra"
        "CPACK_NSIS_EXECUTABLES_DIRECTORY=."
        "CPACK_PACKAGE_EXECUTABLES=veltra;Veltra"
        "CPACK_CREATE_DESKTOP_LINKS=veltra"
        "CPACK_NSIS_MUI_FINISHPAGE_RUN=veltra.exe"
        "CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL=ON"
        "CPACK_PACKAGE_VERSION=${VERSION}")
    string(FIND "${expected}" "=" at)
    string(SUBSTRING "${expected}" 0 ${at} variable)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${expected}" ${at} -1 value)
    if(NOT "${${variable}}" STREQUAL "${value}")
        message(FATAL_ERROR "CPackConfig.cmake sets ${variable} to \"${${variable}}\", not \"${value}\"")
    endif()
endforeach()
foreach(file_variable CPACK_NSIS_MUI_ICON CPACK_NSIS_MUI_UNIICON CPACK_RESOURCE_FILE_LICENSE)
    if(NOT EXISTS "${${file_variable}}")
        message(FATAL_ERROR "${file_variable} names \"${${file_variable}}\", which does not exist")
    endif()
endforeach()
message(STATUS "CPackConfig.cmake holds the installer settings")

if(NOT MAKENSIS)
    message(STATUS "makensis not found: the installer itself is not built")
    return()
endif()
get_filename_component(makensis_dir "${MAKENSIS}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${makensis_dir}:$ENV{PATH}"
        ${CMAKE_CPACK_COMMAND} --config "${probe}/CPackConfig.cmake" -G NSIS
    WORKING_DIRECTORY "${probe}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(installer "${probe}/packages/veltra-${VERSION}-win64.exe")
if(NOT result EQUAL 0 OR NOT EXISTS "${installer}")
    message(FATAL_ERROR "CPack could not build the NSIS installer:\n${output}")
endif()
# The script CPack wrote from the settings: shortcuts to the executable at the top of the folder.
file(GLOB_RECURSE scripts "${probe}/packages/_CPack_Packages/*/project.nsi")
file(READ "${scripts}" script)
foreach(expected
        [[InstallDir "$PROGRAMFILES64\Veltra"]]
        [[CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Veltra.lnk" "$INSTDIR\.\veltra.exe"]]
        [[CreateShortCut "$DESKTOP\Veltra.lnk" "$INSTDIR\.\veltra.exe"]])
    string(FIND "${script}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the NSIS script lacks: ${expected}")
    endif()
endforeach()
file(READ "${installer}" signature LIMIT 2 HEX)
if(NOT signature STREQUAL "4d5a")
    message(FATAL_ERROR "${installer} is not a Windows executable")
endif()
message(STATUS "NSIS installer built: ${installer}")
