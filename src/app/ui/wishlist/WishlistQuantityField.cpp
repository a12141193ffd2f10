/*
 * Provides a fixed-size, centred quantity editor that shrinks its font to fit and paints its own
 * themed box. Text changes take one of two paths: showState() displays outside state silently,
 * while other changes go to editedByUser(), which passes them on. The m_showingState flag
 * separates the two, because both arrive through textChanged.
 */
#include "ui/wishlist/WishlistQuantityField.h"

#include "content/QuantityValidator.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/FieldBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

// What a line edit keeps beside its text within its text margins: 2 on each side, and the cursor.
constexpr int lineEditChrome = 5;
// The smallest share of the style's size the text shrinks to.
constexpr qreal smallestScale = 0.6;

} // namespace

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
    // Every change but the field's own showing of its state is an edit: assistive tools set the
    // text without the textEdited signal that typing gives.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The font is refitted for shown state as well as for edits, so it comes before the flag
        // check.
        setFont(fittingFont(text, width()));
        if (!m_showingState)
            editedByUser(text);
    });
}

// Steps the font down one pixel at a time until the text fits or the floor is reached; text too
// wide even then keeps the smallest size. A 16 pixel style stops at 10, since 9.6 is rounded up.
QFont WishlistQuantityField::fittingFont(const QString& text, int width)
{
    const QuantityFieldStyle& style = activeTheme().quantityField;
    QFont font = style.text.font();
    // With a width of 60 and padding of 8 on each side, 39 pixels remain for the text.
    const qreal room = width - style.padding.left() - style.padding.right() - lineEditChrome;
    const int fullSize = font.pixelSize();
    const int smallestSize = qCeil(fullSize * smallestScale);
    while (font.pixelSize() > smallestSize && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void WishlistQuantityField::showState(const QString& text, int selectionStart, int selectionEnd)
{
    // Equal text is not set again, because setText() would move the cursor to the end and clear
    // the undo history.
    if (this->text() != text) {
        // setText() emits textChanged before it returns, so the flag must already be up; the
        // rollback lowers it on leaving the block.
        const QScopedValueRollback showing(m_showingState, true);
        setText(text);
    }
    // Positions beyond the text are pulled in: for the text "7", a start of 3 becomes 1.
    const int start = qBound(0, selectionStart, int(text.size()));
    const int end = qBound(0, selectionEnd, int(text.size()));
    if (start == end) {
        if (cursorPosition() != end || hasSelectedText())
            setCursorPosition(end);
    } else {
        // If end lies before start the length is negative, which selects backwards and leaves the
        // cursor at end.
        setSelection(start, end - start);
    }
}

void WishlistQuantityField::editedByUser(const QString& text)
{
    // The write-back runs before m_onChanged, so the new text and cursor are handed over before
    // the callback acts. Either function may be unset.
    if (m_writeBack)
        m_writeBack(text, cursorPosition());
    if (m_onChanged)
        m_onChanged(text);
}

void WishlistQuantityField::paintEvent(QPaintEvent* event)
{
    const QuantityFieldStyle& style = activeTheme().quantityField;
    {
        // The box goes beneath the text, and this painter must be gone before QLineEdit opens its
        // own on the same widget, hence the inner block.
        QPainter painter(this);
        const BorderSide border = hasFocus() ? style.focusedBorder : style.border;
        paintFieldBox(painter, QRectF(rect()), style.radius, style.fill, border);
    }
    QLineEdit::paintEvent(event);
}
