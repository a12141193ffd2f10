#include "content/QuantityValidator.h"

QValidator::State QuantityValidator::validate(QString& input, int& position) const
{
    QString digits;
    int digitsBeforeCursor = 0;
    for (int index = 0; index < input.size(); ++index) {
        const QChar character = input.at(index);
        // Only the ASCII digits: other scripts' digits would not parse as a quantity.
        if (character < u'0' || character > u'9')
            continue;
        digits.append(character);
        if (index < position)
            ++digitsBeforeCursor;
    }
    if (digits.size() > maximumDigits)
        return Invalid;
    input = digits;
    position = digitsBeforeCursor;
    return Acceptable;
}
