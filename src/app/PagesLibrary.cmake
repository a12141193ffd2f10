# veltra_pages: the pages of the route table and the page chrome they share (top bar, bottom
# navigation, scaffold), plus the platform layers only pages use. The shell's router knows pages
# only through page builders, which registerPages() plugs in at start-up, so veltra_shell never
# depends on this library.
add_library(veltra_pages STATIC
    page/AppTopBar.cpp
    page/ErrorText.cpp
    page/LogoBadge.cpp
    page/Page.cpp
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
    platform/UrlLauncher.cpp
)
set_target_properties(veltra_pages PROPERTIES AUTOMOC ON)
target_link_libraries(veltra_pages PUBLIC veltra_shell veltra_repository Qt6::Widgets Qt6::Gui Qt6::Svg QCoro6::Core)

qt_add_resources(veltra_pages veltra_page_assets
    PREFIX /
    FILES assets/images/logo.svg)
