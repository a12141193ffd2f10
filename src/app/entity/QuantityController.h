#pragma once

#include <QObject>
#include <QString>

// The editable text state of a wishlist row's quantity field: its text and its selection (the
// cursor is a collapsed selection). Held by reference, so a row merged into another shares it,
// and the field widget follows its changes through the changed() signal.
class QuantityController : public QObject
{
    Q_OBJECT

public:
    explicit QuantityController(const QString& text = QString());

    const QString& text() const { return m_text; }
    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }

    // Replaces text and selection as one value; emits changed() once when anything differs.
    // Selection bounds are clamped to the text.
    void setValue(const QString& text, int selectionStart, int selectionEnd);

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
};
