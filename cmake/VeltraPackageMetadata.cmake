# What every package of the client says about itself, whatever its format.

set(VELTRA_PACKAGE_CONTACT "${VELTRA_COMPANY_NAME} <support@veltra-parts.example>" CACHE STRING
    "Maintainer named in the packages: name <address>")

set(CPACK_PACKAGE_NAME "veltra")
set(CPACK_PACKAGE_VENDOR "${VELTRA_COMPANY_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VELTRA_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.veltra-parts.example")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spare parts for industrial sewing machines: news, catalogues, wishlists")
# Lines of at most 80 columns: the .deb shows them as they are.
set(CPACK_PACKAGE_DESCRIPTION [[
Desktop client for the customers and sales agents of a supplier of spare parts
for industrial sewing machines: news, PDF catalogues with their item codes
marked, videos, and wishlists (order drafts) uploaded to the supplier's portal.
Works offline with what it downloaded.]])
# The licence the installers show and every package carries (GPL because of the PDF engine).
get_filename_component(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_LIST_DIR}/../packaging/COPYING" ABSOLUTE)
