/*
 * Puts minus, field and plus side by side and routes each to its own callback from the actions.
 * Key presses reach the stepper's event filter before the field, and a plus or minus key becomes a
 * click on the matching button. Keys and mouse thus run the same action, while other keys go on to
 * the field.
 */
#include "ui/wishlist/WishlistQuantityStepper.h"

#include "entity/QuantityController.h"
#include "ui/kit/AppIconButton.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
// Two buttons of 36 and the field's 88 add up to exactly 160, which is why the layout has no
// margins or spacing.
constexpr int stepperWidth = 160;
} // namespace

WishlistQuantityStepper::WishlistQuantityStepper(
    const Names& names, Actions actions, int fieldHeight, QWidget* parent)
    : QWidget(parent)
    , m_minus(WishlistRowControls::lessButton(
          WishlistRowControls::controlName(names.item, names.less), std::move(actions.minus)))
    , m_field(new WishlistQuantityField(
          names.item, std::move(actions.quantityTyped), fieldHeight, KeyboardType::SignedDecimalNumber))
    , m_plus(WishlistRowControls::moreButton(
          WishlistRowControls::controlName(names.item, names.more), std::move(actions.plus)))
{
    setFixedWidth(stepperWidth);
    m_minus->setObjectName(QStringLiteral("minusButton"));
    m_field->setObjectName(QStringLiteral("quantityField"));
    m_plus->setObjectName(QStringLiteral("plusButton"));
    m_field->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the widgets to the layout makes the stepper their parent, so they are deleted with
    // it.
    layout->addWidget(m_minus);
    layout->addWidget(m_field);
    layout->addWidget(m_plus);
}

void WishlistQuantityStepper::bindTextState(QuantityController* state)
{
    m_field->bindTextState(state);
}

bool WishlistQuantityStepper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (WishlistRowControls::isLessKey(key)) {
            m_minus->click();
            // Returning true ends the event here, so the sign never reaches the field's own key
            // handling.
            return true;
        }
        if (WishlistRowControls::isMoreKey(key)) {
            m_plus->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
