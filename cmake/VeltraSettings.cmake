# Settings fixed when the client is built. They end up in one generated header
# (VeltraBuildConfig.h) read only by BuildSettings; tests inject their own values through that struct.

# Off unless a preset turns it on (dev, ci): a build configured by hand talks to the production
# portal and trusts only the system's certificates.
option(VELTRA_DEVELOPMENT_BUILD "Development and test build: talks to the local reference portal" OFF)

set(VELTRA_BUILD_NUMBER "33" CACHE STRING "Build number shown beside the version")

set(VELTRA_PORTAL_PORT "8443" CACHE STRING "Port of the local reference portal used by development builds")
set(VELTRA_PORTAL_DATA_DIR "${CMAKE_BINARY_DIR}/portal-data" CACHE PATH
    "Data folder of the local reference portal started by run.sh")

if(VELTRA_DEVELOPMENT_BUILD)
    set(_server "https://127.0.0.1:${VELTRA_PORTAL_PORT}/mobile/")
    set(_reachability "localhost")
    set(_ca "${VELTRA_PORTAL_DATA_DIR}/ca.pem")
else()
    set(_server "https://portal.veltra-parts.example/mobile/")
    set(_reachability "portal.veltra-parts.example")
    set(_ca "")
endif()

set(VELTRA_SERVER_BASE_URL "${_server}" CACHE STRING "HTTPS base address of the portal, ending in mobile/")
set(VELTRA_REACHABILITY_HOST "${_reachability}" CACHE STRING "Host name resolved to decide whether the portal is reachable")
set(VELTRA_SIGNUP_TOKEN "5b0e6a9e-3c2f-4f7a-9a51-2d8c7e4b1f03" CACHE STRING "Token sent with a sign-up request (a UUID text)")
set(VELTRA_NEW_VERSION_URL "https://www.veltra-parts.example/download" CACHE STRING "Web page offered for downloading a new version")
set(VELTRA_SUPPORT_PHONE_DISPLAY "+39 0331 123 456" CACHE STRING "Support telephone number as shown")
set(VELTRA_SUPPORT_PHONE_COMPACT "+390331123456" CACHE STRING "Support telephone number as dialled")
set(VELTRA_COMPANY_NAME "Veltra Parts S.r.l." CACHE STRING "Company name on the profile page")
set(VELTRA_LEGAL_TEMPLATE "© {{ year }} {{ author }} — All rights reserved" CACHE STRING
    "Mustache template of the legal line on the profile page")
set(VELTRA_DEVELOPMENT_CA_CERTIFICATE "${_ca}" CACHE FILEPATH
    "Development and test builds only: PEM file of a CA added to the TLS trust store")

if(NOT VELTRA_SERVER_BASE_URL MATCHES "^https://.*mobile/$")
    message(FATAL_ERROR "VELTRA_SERVER_BASE_URL must be an https address ending in mobile/")
endif()
if(NOT VELTRA_DEVELOPMENT_BUILD AND VELTRA_DEVELOPMENT_CA_CERTIFICATE)
    message(FATAL_ERROR "VELTRA_DEVELOPMENT_CA_CERTIFICATE is for development and test builds only")
endif()

# The generated header needs a C++ literal, whatever spelling of "on" the cache holds.
if(VELTRA_DEVELOPMENT_BUILD)
    set(VELTRA_DEVELOPMENT_BUILD_VALUE true)
else()
    set(VELTRA_DEVELOPMENT_BUILD_VALUE false)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/VeltraBuildConfig.h.in
    ${CMAKE_BINARY_DIR}/generated/VeltraBuildConfig.h @ONLY)
