/*
 * Stores a new text before announcing it, and ignores equal ones.
 */
#include "ui/kit/TextEditingController.h"

void TextEditingController::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged(m_text);
}
