#pragma once

#include <QWidget>
#include <functional>

class AppIconButton;
class QuantityController;
class WishlistQuantityField;

// The quantity box of a wishlist row: a red minus, the quantity field on the row's text state and
// a green plus, 160 wide. The field's height differs between pages. While the field has the focus,
// the + and - keys (main keys or keypad) press plus and minus instead of being typed, since the
// field takes digits only.
class WishlistQuantityStepper : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> minus;
        std::function<void()> plus;
        // Every edit of the field, with the new text.
        std::function<void(const QString&)> quantityTyped;
    };

    // What assistive tools call the controls, already translated: the field is named after the
    // row's item, the buttons "<item>, <less>" and "<item>, <more>".
    struct Names
    {
        QString item;
        QString less;
        QString more;
    };

    WishlistQuantityStepper(const Names& names, Actions actions, int fieldHeight, QWidget* parent = nullptr);

    // Shows and edits the row's quantity text state (see WishlistQuantityField::bindTextState).
    void bindTextState(QuantityController* state);

    WishlistQuantityField* quantityField() const { return m_field; }
    AppIconButton* minusButton() const { return m_minus; }
    AppIconButton* plusButton() const { return m_plus; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppIconButton* m_minus;
    WishlistQuantityField* m_field;
    AppIconButton* m_plus;
};
