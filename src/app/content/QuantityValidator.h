#pragma once

#include <QValidator>

// The input filter of every quantity field, for typed and pasted text alike: it keeps decimal
// digits only (so "12a3" becomes "123") and accepts at most nine of them. An edit that would
// leave more than nine digits is refused as a whole, keeping the previous text: the field never
// silently turns a pasted number into a different one.
class QuantityValidator : public QValidator
{
    Q_OBJECT

public:
    static constexpr int maximumDigits = 9;

    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
