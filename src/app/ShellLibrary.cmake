# veltra_utilities: helpers without widgets (form validation, version numbers, date-time text,
# MD5), so that logic libraries use them without linking the UI.
add_library(veltra_utilities STATIC
    util/misc/DateTimeText.cpp
    util/misc/Md5.cpp
    util/misc/ValidationBlock.cpp
    util/misc/VersionNumber.cpp
)
target_include_directories(veltra_utilities PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(veltra_utilities PUBLIC Qt6::Core)

# veltra_shell: the route table and navigation stack, the translations, the shared dialogs and
# snack bar, and the root view.
add_library(veltra_shell STATIC
    l10n/AppLocalization.cpp
    l10n/SystemLocaleFollower.cpp
    l10n/Translate.cpp
    l10n/TranslationTable.cpp
    main/App.cpp
    router/AppRoute.cpp
    router/AppRouter.cpp
    router/DialogOverlay.cpp
    router/MissingPage.cpp
    router/ModalOverlay.cpp
    router/NewsDetailRouteArgs.cpp
    router/NewsItemRouteArgs.cpp
    router/PageTransition.cpp
    router/RouteArgsFields.cpp
    router/RouteTable.cpp
    router/RouterView.cpp
    router/SheetOverlay.cpp
    router/WishlistBrandRouteArgs.cpp
    router/WishlistChartRouteArgs.cpp
    router/WishlistCustomItemGalleryRouteArgs.cpp
    router/WishlistCustomItemRouteArgs.cpp
    router/WishlistPdfBrandRouteArgs.cpp
    router/WishlistPdfBrandViewerRouteArgs.cpp
    router/WishlistPdfItemRouteArgs.cpp
    util/misc/DialogCard.cpp
    util/misc/DialogUtil.cpp
    util/misc/ProgressDialog.cpp
    util/misc/ProgressRing.cpp
    util/misc/QuestionDialog.cpp
    util/misc/SnackBar.cpp
    util/misc/TextEditingController.cpp
)
set_target_properties(veltra_shell PROPERTIES AUTOMOC ON)
target_link_libraries(veltra_shell PUBLIC veltra_core veltra_components veltra_utilities Qt6::Widgets QCoro6::Core)

# The translation tables are id-based Qt Linguist files: the message id is the translation key.
# They are the source of the texts (keys are looked up at run time, so lupdate cannot collect
# them); only lrelease runs, and the .qm files are embedded under ":/i18n".
set(veltra_translation_sources l10n/veltra_en.ts l10n/veltra_it.ts l10n/veltra_fr.ts)
qt_add_lrelease(veltra_shell
    TS_FILES ${veltra_translation_sources}
    OPTIONS -idbased -silent
    QM_FILES_OUTPUT_VARIABLE veltra_translation_files)
qt_add_resources(veltra_shell veltra_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${veltra_translation_files})
