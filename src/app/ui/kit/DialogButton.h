#pragma once

#include <QString>
#include <variant>

// What a question dialog answers: absent (std::monostate), a flag, or a whole number. Absent is
// also the answer of a dialog that closed without a button (removed by a pop).
using DialogValue = std::variant<std::monostate, bool, int>;

// One button of the question dialog.
struct DialogButton
{
    // The caption, already translated by the caller.
    QString label;
    // The dialog's answer when this button is pressed.
    DialogValue value;

    bool operator==(const DialogButton&) const = default;
};
