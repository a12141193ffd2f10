# veltra_pages: the pages of the route table and the page chrome they share (top bar, bottom
# navigation, scaffold), plus the platform layers only pages use. The shell's router knows pages
# only through page builders, which registerPages() plugs in at start-up, so veltra_shell never
# depends on this library.
add_library(veltra_pages STATIC
    page/AppTopBar.cpp
    page/BarShadow.cpp
    page/LoadingView.cpp
    page/LogoBadge.cpp
    page/Page.cpp
    page/PageDialogs.cpp
    page/PageLayout.cpp
    page/PageRegistration.cpp
    page/PageScaffold.cpp
    page/PasswordRecovery.cpp
    page/PasswordVisibilityButton.cpp
    page/auth/CountryChoices.cpp
    page/auth/SignInPage.cpp
    page/auth/SignUpPage.cpp
    page/auth/SplashBusyBar.cpp
    page/auth/SplashPage.cpp
    page/auth/StoredDateTime.cpp
    page/home/AppBottomNavigation.cpp
    page/home/ContactTile.cpp
    page/home/HomePage.cpp
    page/home/NavigationDestination.cpp
    page/home/UpdateOffer.cpp
    page/profile/AboutText.cpp
    page/profile/ActionRow.cpp
    page/profile/ChangePasswordPage.cpp
    page/profile/LicencesPage.cpp
    page/profile/ProfilePage.cpp
    page/profile/ShippedComponents.cpp
    platform/UrlLauncher.cpp
)
set_target_properties(veltra_pages PROPERTIES AUTOMOC ON)
target_link_libraries(veltra_pages PUBLIC veltra_shell veltra_repository Qt6::Widgets Qt6::Gui Qt6::Svg QCoro6::Core)

qt_add_resources(veltra_pages veltra_page_assets
    PREFIX /
    FILES assets/images/logo.svg)

# The licence notices of everything the client ships, as the Debian packages that provide it state
# them, and the full licence texts those notices refer to. The profile page's licences list shows
# them (page/profile/ShippedComponents.cpp names the same files).
set(veltra_licence_notices
    "GPL-3=/usr/share/common-licenses/GPL-3"
    "GPL-2=/usr/share/common-licenses/GPL-2"
    "LGPL-2.1=/usr/share/common-licenses/LGPL-2.1"
    "LGPL-3=/usr/share/common-licenses/LGPL-3"
    "Apache-2.0=/usr/share/common-licenses/Apache-2.0"
    "qt6=/usr/share/doc/libqt6core6/copyright"
    "qt6-svg=/usr/share/doc/libqt6svg6/copyright"
    "qt6-multimedia=/usr/share/doc/libqt6multimedia6/copyright"
    "qcoro=/usr/share/doc/libqcoro6core0/copyright"
    "qtkeychain=/usr/share/doc/libqt6keychain1/copyright"
    "libsecret=/usr/share/doc/libsecret-1-0/copyright"
    "sqlite=/usr/share/doc/libsqlite3-0/copyright"
    "sqlitecpp=/usr/share/doc/libsqlitecpp-dev/copyright"
    "nlohmann-json=/usr/share/doc/nlohmann-json3-dev/copyright"
    "kainjow-mustache=/usr/share/doc/libkainjow-mustache-dev/copyright"
    "poppler=/usr/share/doc/libpoppler-qt6-3/copyright"
    "qpdf=/usr/share/doc/libqpdf29/copyright"
    "libzip=/usr/share/doc/libzip4/copyright"
    "openssl=/usr/share/doc/libssl3/copyright"
    "gstreamer=/usr/share/doc/libgstreamer1.0-0/copyright"
    "material-icons=/usr/share/doc/fonts-material-design-icons-iconfont/copyright"
)
set(veltra_licence_files)
foreach(notice IN LISTS veltra_licence_notices)
    string(REPLACE "=" ";" notice_parts "${notice}")
    list(GET notice_parts 0 notice_name)
    list(GET notice_parts 1 notice_source)
    if(NOT EXISTS "${notice_source}")
        message(FATAL_ERROR "Licence notice ${notice_source} not found: install the package that provides it")
    endif()
    set(notice_copy "${CMAKE_CURRENT_BINARY_DIR}/licences/${notice_name}.txt")
    configure_file("${notice_source}" "${notice_copy}" COPYONLY)
    list(APPEND veltra_licence_files "${notice_copy}")
endforeach()
qt_add_resources(veltra_pages veltra_licence_notices
    PREFIX /licences
    BASE "${CMAKE_CURRENT_BINARY_DIR}/licences"
    FILES ${veltra_licence_files})
