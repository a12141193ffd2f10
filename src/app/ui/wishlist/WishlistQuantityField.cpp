#include "ui/wishlist/WishlistQuantityField.h"

#include "content/QuantityValidator.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/FieldBox.h"

#include <QPainter>

WishlistQuantityField::WishlistQuantityField(const QString& accessibleName,
    std::function<void(const QString&)> onChanged, int height, KeyboardType keyboardType, QWidget* parent)
    : QLineEdit(parent)
    , m_onChanged(std::move(onChanged))
{
    const QuantityFieldStyle& style = activeTheme().quantityField;
    setAccessibleName(accessibleName);
    makeBareEditor(this);
    setFrame(false);
    setFont(style.text.font());
    setAlignment(Qt::AlignCenter);
    setTextMargins(style.padding.left(), 0, style.padding.right(), 0);
    setFixedSize(style.width, height);
    setValidator(new QuantityValidator(this));
    setInputMethodHints(keyboardInputHints(keyboardType, TextCapitalization::None));
    connect(this, &QLineEdit::textEdited, this, &WishlistQuantityField::editedByUser);
}

void WishlistQuantityField::showState(const QString& text, int selectionStart, int selectionEnd)
{
    if (this->text() != text)
        setText(text);
    const int start = qBound(0, selectionStart, int(text.size()));
    const int end = qBound(0, selectionEnd, int(text.size()));
    if (start == end) {
        if (cursorPosition() != end || hasSelectedText())
            setCursorPosition(end);
    } else {
        setSelection(start, end - start);
    }
}

void WishlistQuantityField::editedByUser(const QString& text)
{
    if (m_writeBack)
        m_writeBack(text, cursorPosition());
    if (m_onChanged)
        m_onChanged(text);
}

void WishlistQuantityField::paintEvent(QPaintEvent* event)
{
    const QuantityFieldStyle& style = activeTheme().quantityField;
    {
        QPainter painter(this);
        const BorderSide border = hasFocus() ? style.focusedBorder : style.border;
        paintFieldBox(painter, QRectF(rect()), style.radius, style.fill, border);
    }
    QLineEdit::paintEvent(event);
}
