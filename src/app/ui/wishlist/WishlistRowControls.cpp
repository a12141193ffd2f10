#include "ui/wishlist/WishlistRowControls.h"

#include "entity/WishlistItemModel.h"
#include "ui/kit/AppIconButton.h"

#include <QColor>

namespace {

constexpr int buttonSize = 36;
// The usual red and green of remove and add controls; the theme has neither.
const QColor lessColor = QColor::fromRgba(0xFFF44336);
const QColor moreColor = QColor::fromRgba(0xFF4CAF50);

AppIconButton* stepButton(
    AppIcon icon, const QString& accessibleName, const QColor& color, std::function<void()> action)
{
    auto* button = new AppIconButton(icon, accessibleName, std::move(action));
    button->setIconColor(color);
    button->setFixedSize(buttonSize, buttonSize);
    return button;
}

} // namespace

namespace WishlistRowControls {

AppIconButton* lessButton(const QString& accessibleName, std::function<void()> action)
{
    return stepButton(AppIcons::remove, accessibleName, lessColor, std::move(action));
}

AppIconButton* moreButton(const QString& accessibleName, std::function<void()> action)
{
    return stepButton(AppIcons::add, accessibleName, moreColor, std::move(action));
}

QString itemLabel(const WishlistItemModel& row)
{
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
