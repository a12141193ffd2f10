#pragma once

#include <QValidator>

// The input filter of a field that takes codes: letters become capitals as they are typed or
// pasted, on a physical keyboard too, where the capitals hint of an on-screen keyboard does
// nothing. The cursor stays where it was.
class UpperCaseFilter : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
