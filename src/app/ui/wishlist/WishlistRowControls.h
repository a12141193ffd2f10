#pragma once

#include <QColor>
#include <QString>
#include <functional>

class AppIconButton;
struct WishlistItemModel;

// What the rows of wishlist lists share: the round minus and plus buttons (a red minus, a green
// plus, 36 square), the names that tell assistive tools which row a control belongs to, and the
// keys that step a quantity.
namespace WishlistRowControls {

// The side of the square minus and plus buttons.
inline constexpr int stepButtonSize = 36;
// The usual red and green of remove and add controls; the theme has neither.
QColor lessColor();
QColor moreColor();

AppIconButton* lessButton(const QString& accessibleName, std::function<void()> action);
AppIconButton* moreButton(const QString& accessibleName, std::function<void()> action);

// How a row is called: its item name, else its code.
QString itemLabel(const WishlistItemModel& row);
// The name of one of a row's icon-only controls: "<item label>, <caption>", so a screen reader
// tells the rows apart.
QString controlName(const QString& itemLabel, const QString& caption);

// + and - of the main keys or the keypad.
bool isLessKey(int key);
bool isMoreKey(int key);

} // namespace WishlistRowControls
