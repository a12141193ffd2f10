/*
 * Lays out one wishlist row as avatar, texts and quantity stepper, from left to right. The stepper
 * does the quantity work: it receives the caller's actions and is bound to the row's text state,
 * and the three accessors pass on its inner controls.
 */
#include "pages/news/NewsItemRow.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistItemTexts.h"
#include "ui/wishlist/WishlistQuantityStepper.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int avatarSize = 40;
constexpr int quantityFieldHeight = 40;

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
        // The disc is drawn without an outline, since a pen would spread past the widget's edge
        // and be cut off there. The letter needs a pen again, so one is set before the text.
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

NewsItemRow::NewsItemRow(
    const std::shared_ptr<WishlistItemModel>& row, WishlistQuantityStepper::Actions actions, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(16);
    // "Lamp" gives "L". A row with no name, or an empty one, gives an empty string and so a plain
    // disc.
    auto* avatar = new InitialAvatar(row->itemName.value_or(QString()).left(1));
    layout->addWidget(avatar);

    // The stretch of 1 gives the spare width to the texts, which keeps the stepper at the right
    // end.
    layout->addWidget(new WishlistItemTexts(*row), 1);

    const WishlistQuantityStepper::Names names { .item = WishlistRowControls::itemLabel(*row),
        .less = l10n::tr("itemQuantityLess"),
        .more = l10n::tr("itemQuantityMore") };
    m_stepper = new WishlistQuantityStepper(names, std::move(actions), quantityFieldHeight);
    // get() passes a bare pointer without ownership, and this widget keeps no reference to the row
    // itself. Whoever creates the widget has to keep the row alive alongside it.
    m_stepper->bindTextState(row->quantityController.get());
    layout->addWidget(m_stepper);
}

WishlistQuantityField* NewsItemRow::quantityField() const
{
    return m_stepper->quantityField();
}

AppIconButton* NewsItemRow::minusButton() const
{
    return m_stepper->minusButton();
}

AppIconButton* NewsItemRow::plusButton() const
{
    return m_stepper->plusButton();
}
