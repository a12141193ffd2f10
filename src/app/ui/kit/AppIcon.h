#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <span>

class QPainter;

// One glyph of the embedded icon font (Material Icons, see docs/licences.md).
struct AppIcon
{
    char16_t codepoint = 0;

    bool isNull() const { return codepoint == 0; }
    bool operator==(const AppIcon&) const = default;
};

// The icons the client draws, named after the glyphs of the font. The list is written once;
// the constants and the catalogue (for the gallery and the font check) are both made from it.
// clang-format off
#define VELTRA_APP_ICONS(X) \
    X(add, 0xe145) \
    X(addAPhoto, 0xe439) \
    X(alternateEmail, 0xe0e6) \
    X(apartment, 0xea40) \
    X(arrowBack, 0xe5c4) \
    X(arrowDropDown, 0xe5c5) \
    X(article, 0xef42) \
    X(badge, 0xea67) \
    X(bookmark, 0xe866) \
    X(brokenImage, 0xe3ad) \
    X(business, 0xe0af) \
    X(cameraAlt, 0xe3b0) \
    X(cancel, 0xe5c9) \
    X(chat, 0xe0b7) \
    X(check, 0xe5ca) \
    X(checkBox, 0xe834) \
    X(checkCircle, 0xe86c) \
    X(chevronRight, 0xe5cc) \
    X(clear, 0xe14c) \
    X(close, 0xe5cd) \
    X(cloudUpload, 0xe2c3) \
    X(description, 0xe873) \
    X(documentScanner, 0xe5fa) \
    X(download, 0xf090) \
    X(edit, 0xe3c9) \
    X(email, 0xe0be) \
    X(errorOutline, 0xe001) \
    X(expandMore, 0xe5cf) \
    X(facebook, 0xf234) \
    X(favorite, 0xe87d) \
    X(filterList, 0xe152) \
    X(flag, 0xe153) \
    X(fullscreen, 0xe5d0) \
    X(fullscreenExit, 0xe5d1) \
    X(home, 0xe88a) \
    X(image, 0xe3f4) \
    X(inbox, 0xe156) \
    X(info, 0xe88e) \
    X(inventory, 0xe179) \
    X(language, 0xe894) \
    X(layers, 0xe53b) \
    X(libraryBooks, 0xe02f) \
    X(listAlt, 0xe0ee) \
    X(locationCity, 0xe7f1) \
    X(locationOn, 0xe0c8) \
    X(lock, 0xe897) \
    X(lockOutline, 0xe899) \
    X(logout, 0xe9ba) \
    X(mailOutline, 0xe0e1) \
    X(markunreadMailbox, 0xe89b) \
    X(menuBook, 0xea19) \
    X(moreVert, 0xe5d4) \
    X(newspaper, 0xeb81) \
    X(northEast, 0xf1e1) \
    X(notes, 0xe26c) \
    X(numbers, 0xeac7) \
    X(openInNew, 0xe89e) \
    X(password, 0xf042) \
    X(pause, 0xe034) \
    X(person, 0xe7fd) \
    X(phone, 0xe0cd) \
    X(photoCamera, 0xe412) \
    X(photoLibrary, 0xe413) \
    X(pictureAsPdf, 0xe415) \
    X(pinDrop, 0xe55e) \
    X(playArrow, 0xe037) \
    X(playCircle, 0xe1c4) \
    X(playlistAdd, 0xe03b) \
    X(publicGlobe, 0xe80b) \
    X(receiptLong, 0xef6e) \
    X(refresh, 0xe5d5) \
    X(remove, 0xe15b) \
    X(save, 0xe161) \
    X(search, 0xe8b6) \
    X(shoppingBag, 0xf1cc) \
    X(shoppingCart, 0xe8cc) \
    X(smartDisplay, 0xf06a) \
    X(smartphone, 0xe32c) \
    X(store, 0xe8d1) \
    X(sync, 0xe627) \
    X(tag, 0xe9ef) \
    X(textFields, 0xe262) \
    X(title, 0xe264) \
    X(trash, 0xe872) \
    X(verifiedUser, 0xe8e8) \
    X(videoLibrary, 0xe04a) \
    X(visibility, 0xe8f4) \
    X(visibilityOff, 0xe8f5) \
    X(subtitles, 0xe048) \
    X(subtitlesOff, 0xef72) \
    X(volumeOff, 0xe04f) \
    X(volumeUp, 0xe050) \
    X(warning, 0xe002) \
    X(whatsapp, 0xea9c) \
    X(wifiOff, 0xe648) \
    X(work, 0xe8f9) \
    X(zoomIn, 0xe8ff) \
    X(zoomOut, 0xe900)
// clang-format on

namespace AppIcons {
#define VELTRA_DECLARE_APP_ICON(name, codepoint) inline constexpr AppIcon name { codepoint };
VELTRA_APP_ICONS(VELTRA_DECLARE_APP_ICON)
#undef VELTRA_DECLARE_APP_ICON

struct NamedIcon
{
    const char* name;
    AppIcon icon;
};

// Every icon above with its name, in the order of the list.
std::span<const NamedIcon> catalogue();
} // namespace AppIcons

// The embedded icon font, registered with Qt on first use.
namespace IconFont {
// The family name of the registered font; throws when the embedded font cannot be loaded.
QString family();
QFont font(qreal pixelSize);
// Draws `icon` centred in `box` at `pixelSize`.
void paint(QPainter& painter, const QRectF& box, AppIcon icon, const QColor& color, qreal pixelSize);
// An icon for Qt's own buttons and actions, drawn for normal and high-density screens.
QIcon toQIcon(AppIcon icon, const QColor& color, int pixelSize);
} // namespace IconFont
