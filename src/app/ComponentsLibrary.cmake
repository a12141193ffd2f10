# veltra_components: the theme, the card grid rule and the reusable widgets every page is drawn
# from. Components take every caption from the page; they translate nothing themselves.

add_library(veltra_components STATIC
    components/ActiveTheme.cpp
    components/AppButton.cpp
    components/AppCard.cpp
    components/AppDropDownSearchSingle.cpp
    components/AppEmptyState.cpp
    components/AppFormField.cpp
    components/AppIcon.cpp
    components/AppIconButton.cpp
    components/AppKpiCard.cpp
    components/AppModalHeader.cpp
    components/AppPageBackground.cpp
    components/AppSectionIntro.cpp
    components/AppSurfaceCard.cpp
    components/BusyIndicator.cpp
    components/CardGridDelegate.cpp
    components/ChoiceSearchDialog.cpp
    components/ColorMath.cpp
    components/DropDownBox.cpp
    components/DropDownChoice.cpp
    components/FieldBox.cpp
    components/GlowOrb.cpp
    components/IconTile.cpp
    components/InkRipple.cpp
    components/KeyboardHints.cpp
    components/NetworkImageCache.cpp
    components/PressableSurface.cpp
    components/QuantityValidator.cpp
    components/ResponsiveCardGrid.cpp
    components/ResponsiveCardGridLayout.cpp
    components/ShadowCaster.cpp
    components/ShadowLayer.cpp
    components/SoftShadow.cpp
    components/StyledText.cpp
    components/TextStyle.cpp
    components/ThemedLabel.cpp
    components/VeltraTheme.cpp
    components/WishlistQuantityField.cpp
)
set_target_properties(veltra_components PROPERTIES AUTOMOC ON)
target_link_libraries(veltra_components PUBLIC veltra_core Qt6::Widgets Qt6::Svg Qt6::Network Qt6::Concurrent QCoro6::Network)

# The icon font comes from the Debian package fonts-material-design-icons-iconfont (Apache-2.0,
# see docs/licences.md) and is embedded, so the client never depends on installed fonts.
set(VELTRA_ICON_FONT "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")
if(NOT EXISTS "${VELTRA_ICON_FONT}")
    message(FATAL_ERROR "Icon font not found at ${VELTRA_ICON_FONT}: install fonts-material-design-icons-iconfont")
endif()
set_source_files_properties("${VELTRA_ICON_FONT}" PROPERTIES QT_RESOURCE_ALIAS MaterialIcons-Regular.ttf)
qt_add_resources(veltra_components veltra_icon_font
    PREFIX /veltra/fonts
    FILES "${VELTRA_ICON_FONT}")
