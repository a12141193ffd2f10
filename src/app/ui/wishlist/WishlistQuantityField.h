#pragma once

#include "ui/kit/KeyboardHints.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

// The compact quantity input of a wishlist row: 88 wide, `height` high, centred digits in a
// small outlined box; a text too long for the box (nine wide digits) shows in a smaller font. Typed and
// pasted text passes the QuantityValidator (digits only, at most nine). After every edit (typed, pasted, or
// set by an assistive tool) the row's text state is updated first, then `onChanged` gets the new text, so
// that the page's rules can normalise the state (and the field follows it).
class WishlistQuantityField : public QLineEdit
{
    Q_OBJECT

public:
    WishlistQuantityField(const QString& accessibleName, std::function<void(const QString&)> onChanged,
        int height, KeyboardType keyboardType, QWidget* parent = nullptr);

    // Shows and edits `state`: any object with text(), selectionStart(), selectionEnd(),
    // setValue(text, selectionStart, selectionEnd) and a changed() signal, such as a wishlist
    // row's quantity text state. Rebinding (or nullptr) lets go of the previous one.
    template <typename TextState> void bindTextState(TextState* state);

    // The quantity font for `text`: the style's, made as much smaller as it takes for all of the
    // text to show between the insets of a box `width` wide.
    static QFont fittingFont(const QString& text, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showState(const QString& text, int selectionStart, int selectionEnd);
    void editedByUser(const QString& text);

    std::function<void(const QString&)> m_onChanged;
    std::function<void(const QString&, int)> m_writeBack;
    QMetaObject::Connection m_stateToField;
    // True while the field shows its state: that text change is not an edit.
    bool m_showingState = false;
};

template <typename TextState> void WishlistQuantityField::bindTextState(TextState* state)
{
    QObject::disconnect(m_stateToField);
    m_writeBack = nullptr;
    if (!state)
        return;
    const QPointer<TextState> guarded(state);
    const auto show = [this, guarded] {
        if (guarded)
            showState(guarded->text(), guarded->selectionStart(), guarded->selectionEnd());
    };
    m_stateToField = connect(state, &TextState::changed, this, show);
    m_writeBack = [guarded](const QString& text, int cursor) {
        if (guarded)
            guarded->setValue(text, cursor, cursor);
    };
    show();
}
