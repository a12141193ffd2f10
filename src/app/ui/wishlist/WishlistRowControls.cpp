/*
 * Builds the minus and plus buttons through one private helper, so the pair shares its size and
 * differs only in icon, colour, name and action. The remaining functions keep no state: they pick
 * a row's label, join it with a caption and test a pressed key, leaving the stepping itself to the
 * caller's action.
 */
#include "ui/wishlist/WishlistRowControls.h"

#include "entity/WishlistItemModel.h"
#include "ui/kit/AppIconButton.h"

namespace {

AppIconButton* stepButton(
    AppIcon icon, const QString& accessibleName, const QColor& color, std::function<void()> action)
{
    auto* button = new AppIconButton(icon, accessibleName, std::move(action));
    button->setIconColor(color);
    button->setFixedSize(WishlistRowControls::stepButtonSize, WishlistRowControls::stepButtonSize);
    return button;
}

} // namespace

namespace WishlistRowControls {

QColor lessColor()
{
    return QColor::fromRgba(0xFFF44336);
}

QColor moreColor()
{
    return QColor::fromRgba(0xFF388E3C);
}

AppIconButton* lessButton(const QString& accessibleName, std::function<void()> action)
{
    return stepButton(AppIcons::remove, accessibleName, lessColor(), std::move(action));
}

AppIconButton* moreButton(const QString& accessibleName, std::function<void()> action)
{
    return stepButton(AppIcons::add, accessibleName, moreColor(), std::move(action));
}

QString itemLabel(const WishlistItemModel& row)
{
    // An absent name and an empty one are treated alike: both give way to the code, and a row with
    // neither gets an empty label.
    const QString name = row.itemName.value_or(QString());
    return name.isEmpty() ? row.itemCode.value_or(QString()) : name;
}

QString controlName(const QString& itemLabel, const QString& caption)
{
    return itemLabel + QStringLiteral(", ") + caption;
}

bool isLessKey(int key)
{
    return key == Qt::Key_Minus;
}

bool isMoreKey(int key)
{
    return key == Qt::Key_Plus;
}

} // namespace WishlistRowControls
