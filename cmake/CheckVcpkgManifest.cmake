# cmake -DSOURCE_DIR=<repository> [-DMANIFEST=<vcpkg.json>] [-DPORTS=<ports.txt>]
#       [-DEXTRA_CMAKE_FILES=<file;...>] -P CheckVcpkgManifest.cmake
#
# Checks that the vcpkg manifest of the Windows build holds every library the CMake files find:
# each find_package (each component, when it names components) and each pkg-config module of
# pkg_check_modules / pkg_search_module must have a line in packaging/vcpkg/ports.txt, and the
# ports (with the features) that line names must be dependencies of vcpkg.json. A port in
# vcpkg.json that no line needs, or a line that nothing finds any more, is reported too, so that
# the manifest and the map follow the build both ways.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> [-DMANIFEST=...] [-DPORTS=...] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
if(NOT MANIFEST)
    set(MANIFEST "${SOURCE_DIR}/vcpkg.json")
endif()
if(NOT PORTS)
    set(PORTS "${SOURCE_DIR}/packaging/vcpkg/ports.txt")
endif()

set(problems)

# --- What the CMake files find -------------------------------------------------------------------

file(GLOB_RECURSE cmake_files LIST_DIRECTORIES false
    "${SOURCE_DIR}/cmake/*.cmake"
    "${SOURCE_DIR}/src/CMakeLists.txt" "${SOURCE_DIR}/src/*.cmake"
    "${SOURCE_DIR}/tools/CMakeLists.txt" "${SOURCE_DIR}/tools/*.cmake"
    "${SOURCE_DIR}/tests/CMakeLists.txt" "${SOURCE_DIR}/tests/*.cmake"
    "${SOURCE_DIR}/bench/CMakeLists.txt" "${SOURCE_DIR}/bench/*.cmake"
    "${SOURCE_DIR}/packaging/CMakeLists.txt")
file(GLOB_RECURSE nested_lists LIST_DIRECTORIES false
    "${SOURCE_DIR}/src/*/CMakeLists.txt" "${SOURCE_DIR}/tools/*/CMakeLists.txt"
    "${SOURCE_DIR}/tests/*/CMakeLists.txt" "${SOURCE_DIR}/bench/*/CMakeLists.txt")
list(APPEND cmake_files "${SOURCE_DIR}/CMakeLists.txt" ${nested_lists} ${EXTRA_CMAKE_FILES})
# This script's own patterns are not calls, nor are the broken inputs its test writes.
list(FILTER cmake_files EXCLUDE REGEX "/CheckVcpkgManifest\\.cmake$")
list(FILTER cmake_files EXCLUDE REGEX "/tests/packaging/VcpkgManifestFaults\\.cmake$")

set(found)            # names as ports.txt spells them
set(found_where)      # "<name>=<file>" for messages
set(find_keywords
    REQUIRED QUIET EXACT MODULE CONFIG NO_MODULE NO_POLICY_SCOPE GLOBAL BYPASS_PROVIDER
    COMPONENTS OPTIONAL_COMPONENTS NAMES CONFIGS HINTS PATHS PATH_SUFFIXES REGISTRY_VIEW
    NO_DEFAULT_PATH NO_PACKAGE_ROOT_PATH NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
    NO_SYSTEM_ENVIRONMENT_PATH NO_CMAKE_PACKAGE_REGISTRY NO_CMAKE_SYSTEM_PATH
    NO_CMAKE_SYSTEM_PACKAGE_REGISTRY NO_CMAKE_INSTALL_PREFIX CMAKE_FIND_ROOT_PATH_BOTH
    ONLY_CMAKE_FIND_ROOT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(pkg_keywords REQUIRED QUIET NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH IMPORTED_TARGET GLOBAL)

function(add_found name file)
    set(found ${found} "${name}" PARENT_SCOPE)
    set(found_where ${found_where} "${name}=${file}" PARENT_SCOPE)
endfunction()

foreach(cmake_file IN LISTS cmake_files)
    file(READ "${cmake_file}" text)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${cmake_file}")
    # Comments hold prose, not calls.
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "(find_package|pkg_check_modules|pkg_search_module)[ \t]*\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
        string(REGEX REPLACE "^([a-z_]+)[ \t]*\\(([^)]*)\\)$" "\\1" command "${call}")
        string(REGEX REPLACE "^([a-z_]+)[ \t]*\\(([^)]*)\\)$" "\\2" arguments "${call}")
        string(STRIP "${arguments}" arguments)
        string(REGEX REPLACE "[ \t\r\n]+" ";" arguments "${arguments}")
        list(POP_FRONT arguments first)
        if(first MATCHES "\\$")
            list(APPEND problems "${shown}: ${command}(${first} ...) names its package through a variable; name it literally")
            continue()
        endif()
        if(command STREQUAL "find_package")
            set(components)
            set(in_components FALSE)
            foreach(argument IN LISTS arguments)
                if(argument STREQUAL "COMPONENTS" OR argument STREQUAL "REQUIRED")
                    set(in_components TRUE)
                elseif(argument IN_LIST find_keywords)
                    set(in_components FALSE)
                elseif(in_components AND NOT argument MATCHES "^[0-9.]+$")
                    list(APPEND components "${argument}")
                endif()
            endforeach()
            if(components)
                foreach(component IN LISTS components)
                    add_found("${first}::${component}" "${shown}")
                endforeach()
            else()
                add_found("${first}" "${shown}")
            endif()
        else()
            # pkg_check_modules(<prefix> [options] <module>[<op><version>]...)
            foreach(argument IN LISTS arguments)
                if(NOT argument IN_LIST pkg_keywords)
                    string(REGEX REPLACE "[<>=].*$" "" module "${argument}")
                    add_found("pkg-config:${module}" "${shown}")
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES found)

# --- The map from those names to ports ----------------------------------------------------------

file(STRINGS "${PORTS}" port_lines REGEX "^[^#]")
set(mapped_names)
foreach(line IN LISTS port_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(POP_FRONT fields name)
    if(NOT fields)
        list(APPEND problems "packaging/vcpkg/ports.txt: \"${name}\" names no port (write - when the toolchain provides it)")
        continue()
    endif()
    list(APPEND mapped_names "${name}")
    set("ports_of_${name}" ${fields})
endforeach()

# --- What the manifest holds ---------------------------------------------------------------------

file(READ "${MANIFEST}" manifest)
string(JSON dependency_count ERROR_VARIABLE json_error LENGTH "${manifest}" dependencies)
if(json_error)
    message(FATAL_ERROR "${MANIFEST} is not a vcpkg manifest with dependencies: ${json_error}")
endif()
set(manifest_ports)
if(dependency_count GREATER 0)
    math(EXPR last "${dependency_count} - 1")
    foreach(index RANGE ${last})
        string(JSON kind TYPE "${manifest}" dependencies ${index})
        set(features)
        if(kind STREQUAL "STRING")
            string(JSON port GET "${manifest}" dependencies ${index})
        else()
            string(JSON port GET "${manifest}" dependencies ${index} name)
            string(JSON feature_count ERROR_VARIABLE no_features LENGTH "${manifest}" dependencies ${index} features)
            if(NOT no_features AND feature_count GREATER 0)
                math(EXPR last_feature "${feature_count} - 1")
                foreach(feature_index RANGE ${last_feature})
                    string(JSON feature_kind TYPE "${manifest}" dependencies ${index} features ${feature_index})
                    if(feature_kind STREQUAL "STRING")
                        string(JSON feature GET "${manifest}" dependencies ${index} features ${feature_index})
                    else()
                        string(JSON feature GET "${manifest}" dependencies ${index} features ${feature_index} name)
                    endif()
                    list(APPEND features "${feature}")
                endforeach()
            endif()
        endif()
        list(APPEND manifest_ports "${port}")
        set("features_of_${port}" ${features})
    endforeach()
endif()

# --- Both ways -----------------------------------------------------------------------------------

set(needed_ports)
set(names_to_check ${found})
foreach(name IN LISTS mapped_names)
    if(name MATCHES "^include:")
        list(APPEND names_to_check "${name}")
    endif()
endforeach()

foreach(name IN LISTS names_to_check)
    if(NOT name IN_LIST mapped_names)
        set(where "")
        foreach(entry IN LISTS found_where)
            if(entry MATCHES "^${name}=(.*)$")
                set(where "${CMAKE_MATCH_1}")
                break()
            endif()
        endforeach()
        list(APPEND problems "${where} finds ${name}, which packaging/vcpkg/ports.txt does not map to a vcpkg port")
        continue()
    endif()
    foreach(requirement IN LISTS "ports_of_${name}")
        if(requirement STREQUAL "-")
            continue()
        endif()
        if(NOT requirement MATCHES "^([a-z0-9-]+)(\\[([a-z0-9,-]+)\\])?$")
            list(APPEND problems "packaging/vcpkg/ports.txt: \"${requirement}\" (for ${name}) is not written port[feature,...]")
            continue()
        endif()
        set(port "${CMAKE_MATCH_1}")
        string(REPLACE "," ";" required_features "${CMAKE_MATCH_3}")
        list(APPEND needed_ports "${port}")
        if(NOT port IN_LIST manifest_ports)
            list(APPEND problems "the build finds ${name}, but vcpkg.json does not list the port ${port}")
            continue()
        endif()
        foreach(feature IN LISTS required_features)
            if(NOT feature IN_LIST "features_of_${port}")
                list(APPEND problems "the build finds ${name}, but vcpkg.json does not ask for the feature ${feature} of ${port}")
            endif()
        endforeach()
    endforeach()
endforeach()

foreach(port IN LISTS manifest_ports)
    if(NOT port IN_LIST needed_ports)
        list(APPEND problems "vcpkg.json lists the port ${port}, which nothing the build finds needs")
    endif()
endforeach()
foreach(name IN LISTS mapped_names)
    if(NOT name MATCHES "^include:" AND NOT name IN_LIST found)
        list(APPEND problems "packaging/vcpkg/ports.txt maps ${name}, which no CMake file finds any more")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "The vcpkg manifest does not match the build:\n  ${report}")
endif()
list(LENGTH found found_count)
list(REMOVE_DUPLICATES needed_ports)
list(LENGTH needed_ports port_count)
message(STATUS "vcpkg.json holds the ${port_count} ports of the ${found_count} libraries and components the build finds")
