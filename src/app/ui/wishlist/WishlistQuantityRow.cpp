/*
 * Lays out one list row from left to right (optional avatar, texts, quantity stepper) and paints
 * the band behind it. Edits do not pass through this widget: the stepper gets the caller's actions
 * and the row's text state directly. The highlight is fixed at construction, while the pointed
 * state can change later and triggers a repaint.
 */
#include "ui/wishlist/WishlistQuantityRow.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ColorMath.h"
#include "ui/wishlist/WishlistItemTexts.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QHBoxLayout>
#include <QPainter>
#include <utility>

namespace {

constexpr int avatarSize = 40;
constexpr qreal highlightOpacity = 0.12;
// The highlight is a rounded band inside the row, so it stays clear of a rounded panel's corners.
constexpr QMargins highlightInset(8, 2, 8, 2);
constexpr qreal highlightRadius = 12;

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
        // The theme is read at each paint, so a repaint after a theme change picks up the new
        // colours and font.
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

} // namespace

WishlistQuantityRow::WishlistQuantityRow(const std::shared_ptr<WishlistItemModel>& row,
    WishlistQuantityStepper::Actions actions, const Options& options, QWidget* parent)
    : QWidget(parent)
    , m_highlighted(options.highlighted)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(16);
    // A row without a name gives an empty string here, and the avatar is then a plain disc.
    if (options.withAvatar)
        layout->addWidget(new InitialAvatar(row->itemName.value_or(QString()).left(1)));

    // The stretch of 1 gives the texts the spare width, which keeps the stepper at the row's right
    // end.
    layout->addWidget(new WishlistItemTexts(*row), 1);

    const WishlistQuantityStepper::Names names {
        .item = WishlistRowControls::itemLabel(*row), .less = options.lessCaption, .more = options.moreCaption
    };
    m_stepper = new WishlistQuantityStepper(names, std::move(actions), options.fieldHeight);
    m_stepper->bindTextState(row->quantityController.get());
    layout->addWidget(m_stepper);
}

WishlistQuantityField* WishlistQuantityRow::quantityField() const
{
    return m_stepper->quantityField();
}

AppIconButton* WishlistQuantityRow::minusButton() const
{
    return m_stepper->minusButton();
}

AppIconButton* WishlistQuantityRow::plusButton() const
{
    return m_stepper->plusButton();
}

void WishlistQuantityRow::setPointed(bool pointed)
{
    // The exchange stores the new state and returns the old one, so repeating the same state
    // causes no repaint.
    if (std::exchange(m_pointed, pointed) != pointed)
        update();
}

void WishlistQuantityRow::paintEvent(QPaintEvent* event)
{
    if (m_highlighted || m_pointed) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor primary = activeTheme().scheme.primary;
        painter.setPen(m_pointed ? QPen(primary, 2) : QPen(Qt::NoPen));
        painter.setBrush(m_highlighted ? withOpacity(primary, highlightOpacity) : QColor(Qt::transparent));
        // The extra pixel on each side makes room for the outline, whose 2 wide pen is centred on
        // the path. In a row 400 wide the band spans 8 to 392, the path runs from 9 to 391, and
        // the outline's outer edge falls back on 8 and 392.
        painter.drawRoundedRect(QRectF(rect().marginsRemoved(highlightInset)).adjusted(1, 1, -1, -1),
            highlightRadius, highlightRadius);
    }
    QWidget::paintEvent(event);
}
