#pragma once

#include <QString>
#include <variant>

// What a question dialog answers: absent (std::monostate), a flag, or a whole number. Absent is
// also the answer of a dialog that closed without a button (removed by a pop).
using DialogValue = std::variant<std::monostate, bool, int>;

// What pressing a button costs the user, which decides how the dialog treats it.
enum class DialogButtonRole {
    // An answer that goes ahead without destroying anything.
    Accept,
    // The answer that loses nothing: the dialog's default, focused first, and what Esc answers.
    Keep,
    // An answer that destroys or discards something: drawn in the error colour, never the default.
    Destructive,
};

// One button of the question dialog.
struct DialogButton
{
    // The caption, already translated by the caller.
    QString label;
    // The dialog's answer when this button is pressed.
    DialogValue value;
    DialogButtonRole role = DialogButtonRole::Accept;

    bool operator==(const DialogButton&) const = default;
};
