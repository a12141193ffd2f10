# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<folder> -P VcpkgManifestFaults.cmake
#
# Breaks the manifest check's inputs the ways they break in practice and expects the check to
# fail naming the fault: a port dropped from vcpkg.json, a feature dropped from a port, a new
# find_package that ports.txt does not map, and a port nothing needs any more.

cmake_minimum_required(VERSION 3.25)
set(check "${SOURCE_DIR}/cmake/CheckVcpkgManifest.cmake")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(READ "${SOURCE_DIR}/vcpkg.json" manifest)

function(expect_failure case expected_message)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} ${ARGN} -P "${check}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "${case}: the check passed, but it should have failed with \"${expected_message}\"")
    endif()
    string(FIND "${output}" "${expected_message}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${case}: the check failed without \"${expected_message}\":\n${output}")
    endif()
    message(STATUS "${case}: reported")
endfunction()

function(index_of_port port out)
    string(JSON count LENGTH "${manifest}" dependencies)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON kind TYPE "${manifest}" dependencies ${index})
        if(kind STREQUAL "STRING")
            string(JSON name GET "${manifest}" dependencies ${index})
        else()
            string(JSON name GET "${manifest}" dependencies ${index} name)
        endif()
        if(name STREQUAL port)
            set(${out} ${index} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "vcpkg.json has no port ${port} to break")
endfunction()

# The real inputs pass; otherwise the faults below prove nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -P "${check}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the check fails on the repository's own vcpkg.json")
endif()

index_of_port(qpdf qpdf_index)
string(JSON without_qpdf REMOVE "${manifest}" dependencies ${qpdf_index})
file(WRITE "${WORK_DIR}/without-qpdf.json" "${without_qpdf}")
expect_failure("port dropped" "the build finds qpdf, but vcpkg.json does not list the port qpdf"
    -DMANIFEST=${WORK_DIR}/without-qpdf.json)

index_of_port(qtbase qtbase_index)
string(JSON qtbase_features GET "${manifest}" dependencies ${qtbase_index} features)
string(REPLACE "\"openssl\"," "" fewer_features "${qtbase_features}")
string(REPLACE ",\"openssl\"" "" fewer_features "${fewer_features}")
string(REPLACE "\"openssl\"" "" fewer_features "${fewer_features}")
string(JSON without_openssl SET "${manifest}" dependencies ${qtbase_index} features "${fewer_features}")
file(WRITE "${WORK_DIR}/without-qtbase-openssl.json" "${without_openssl}")
expect_failure("feature dropped" "the build finds Qt6::Network, but vcpkg.json does not ask for the feature openssl of qtbase"
    -DMANIFEST=${WORK_DIR}/without-qtbase-openssl.json)

file(WRITE "${WORK_DIR}/NewLibrary.cmake" "find_package(Freetype REQUIRED)\n")
expect_failure("library not mapped" "finds Freetype, which packaging/vcpkg/ports.txt does not map"
    -DEXTRA_CMAKE_FILES=${WORK_DIR}/NewLibrary.cmake)

string(JSON count LENGTH "${manifest}" dependencies)
string(JSON with_unused SET "${manifest}" dependencies ${count} "\"libwebp\"")
file(WRITE "${WORK_DIR}/with-unused-port.json" "${with_unused}")
expect_failure("port no longer needed" "vcpkg.json lists the port libwebp, which nothing the build finds needs"
    -DMANIFEST=${WORK_DIR}/with-unused-port.json)
