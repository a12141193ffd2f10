#include "pages/news/NewsItemRow.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int avatarSize = 40;
constexpr int stepperWidth = 160;
constexpr int stepButtonSize = 36;
constexpr int quantityFieldHeight = 40;
// The usual red and green of remove and add controls; the theme has neither.
const QColor minusColor = QColor::fromRgba(0xFFF44336);
const QColor plusColor = QColor::fromRgba(0xFF4CAF50);

// A disc in brand terracotta with a letter in white.
class InitialAvatar : public QWidget
{
public:
    explicit InitialAvatar(const QString& letter)
        : m_letter(letter)
    {
        setFixedSize(avatarSize, avatarSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const VeltraTheme& theme = activeTheme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.brandTerracotta);
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(theme.colors.white);
        painter.setFont(theme.text.titleMedium.font());
        painter.drawText(rect(), Qt::AlignCenter, m_letter);
    }

private:
    QString m_letter;
};

AppIconButton* stepButton(
    AppIcon icon, const QString& name, const QColor& color, std::function<void()> action)
{
    auto* button = new AppIconButton(icon, name, std::move(action));
    button->setIconColor(color);
    button->setFixedSize(stepButtonSize, stepButtonSize);
    return button;
}

} // namespace

NewsItemRow::NewsItemRow(const std::shared_ptr<WishlistItemModel>& row, Actions actions, QWidget* parent)
    : QWidget(parent)
{
    const VeltraTheme& theme = activeTheme();
    const QString name = row->itemName.value_or(QString());
    const QString code = row->itemCode.value_or(QString());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(16);
    auto* avatar = new InitialAvatar(name.left(1));
    layout->addWidget(avatar);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new ThemedLabel(name, theme.text.bodyLarge);
    title->setObjectName(QStringLiteral("itemName"));
    auto* subtitle = new ThemedLabel(code, theme.text.bodyMedium);
    subtitle->setObjectName(QStringLiteral("itemCode"));
    texts->addWidget(title);
    texts->addWidget(subtitle);
    layout->addLayout(texts, 1);

    auto* stepper = new QWidget;
    stepper->setFixedWidth(stepperWidth);
    auto* stepperLayout = new QHBoxLayout(stepper);
    stepperLayout->setContentsMargins(0, 0, 0, 0);
    stepperLayout->setSpacing(0);
    // Icon-only buttons: their names carry the item, so a screen reader tells the rows apart.
    const QString itemLabel = name.isEmpty() ? code : name;
    m_minus = stepButton(AppIcons::remove, itemLabel + QStringLiteral(", ") + l10n::tr("itemQuantityLess"),
        minusColor, actions.minus);
    m_minus->setObjectName(QStringLiteral("minusButton"));
    m_field = new WishlistQuantityField(
        itemLabel, actions.quantityTyped, quantityFieldHeight, KeyboardType::SignedDecimalNumber);
    m_field->setObjectName(QStringLiteral("quantityField"));
    m_field->bindTextState(row->quantityController.get());
    m_plus = stepButton(AppIcons::add, itemLabel + QStringLiteral(", ") + l10n::tr("itemQuantityMore"),
        plusColor, actions.plus);
    m_plus->setObjectName(QStringLiteral("plusButton"));
    stepperLayout->addWidget(m_minus);
    stepperLayout->addWidget(m_field);
    stepperLayout->addWidget(m_plus);
    layout->addWidget(stepper);
}
