# The Windows installer (CPack's NSIS generator, makensis 3): installs the deployed folder
# (veltra.exe, data\app.dll, the Qt and vcpkg DLLs beside the executable, licences\) into
# "Program Files\Veltra", with Start menu and desktop shortcuts and an uninstaller.
# The probe in tests/packaging configures and runs it on Linux against placeholder files.

set(CPACK_GENERATOR "NSIS")
set(CPACK_SYSTEM_NAME "win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Veltra")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Veltra")
set(CPACK_NSIS_PACKAGE_NAME "Veltra")
set(CPACK_NSIS_DISPLAY_NAME "Veltra ${CPACK_PACKAGE_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The executable sits at the top of the folder, not in bin\.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_PACKAGE_EXECUTABLES "veltra;Veltra")
set(CPACK_CREATE_DESKTOP_LINKS "veltra")
set(CPACK_NSIS_INSTALLED_ICON_NAME "veltra.exe")
get_filename_component(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_LIST_DIR}/../src/host/win/veltra.ico" ABSOLUTE)
set(CPACK_NSIS_MUI_UNIICON "${CPACK_NSIS_MUI_ICON}")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "veltra.exe")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# An update replaces the installed copy instead of installing beside it; the user's data lives in
# the application-data folder and is not touched.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_NSIS_HELP_LINK "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
