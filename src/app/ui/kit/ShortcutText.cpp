/*
 * Turns shortcuts into text, leaving out empty sequences, and adds no brackets to a caption when
 * no keys remain.
 */
#include "ui/kit/ShortcutText.h"

#include <QStringList>

QString shortcutKeysText(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& sequence : keys) {
        if (!sequence.isEmpty())
            texts.append(sequence.toString(QKeySequence::NativeText));
    }
    return texts.join(QStringLiteral(", "));
}

QString textWithShortcut(const QString& text, const QList<QKeySequence>& keys)
{
    const QString keysText = shortcutKeysText(keys);
    if (keysText.isEmpty())
        return text;
    // Both arguments are filled in one pass, so a "%2" inside the text stays as it is.
    return QStringLiteral("%1 (%2)").arg(text, keysText);
}
