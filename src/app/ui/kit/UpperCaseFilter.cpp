#include "ui/kit/UpperCaseFilter.h"

QValidator::State UpperCaseFilter::validate(QString& input, int& position) const
{
    // A capital may take more code units than its letter ("ß" becomes "SS"): the cursor stays after
    // the capitals of what stood before it.
    position = static_cast<int>(input.left(position).toUpper().size());
    input = input.toUpper();
    return Acceptable;
}
