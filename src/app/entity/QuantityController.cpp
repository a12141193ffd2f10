/*
 * Keeps a quantity field's text and selection in step and signals one change for both.
 */
#include "entity/QuantityController.h"

#include <algorithm>

// Starts with the cursor collapsed at the end of the text: "12" gives a selection from 2 to 2.
QuantityController::QuantityController(const QString& text)
    : m_text(text)
    , m_selectionStart(static_cast<int>(text.size()))
    , m_selectionEnd(m_selectionStart)
{ }

void QuantityController::setValue(const QString& text, int selectionStart, int selectionEnd)
{
    // Clamping comes before the comparison, so an out-of-range selection that lands on the current
    // one emits nothing.
    const int length = static_cast<int>(text.size());
    selectionStart = std::clamp(selectionStart, 0, length);
    selectionEnd = std::clamp(selectionEnd, 0, length);
    if (text == m_text && selectionStart == m_selectionStart && selectionEnd == m_selectionEnd)
        return;
    // All three fields are set before the signal, so a slot reading them back sees the new state.
    m_text = text;
    m_selectionStart = selectionStart;
    m_selectionEnd = selectionEnd;
    Q_EMIT changed();
}
