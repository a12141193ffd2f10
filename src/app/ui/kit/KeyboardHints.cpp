/*
 * Builds Qt input hints in two steps, first from the kind of keyboard and then from the
 * capitalization, each adding flags to the same set. Number with None, for example, gives digits
 * only plus no automatic capitals. Hints steer input methods and do not validate what is typed.
 */
#include "ui/kit/KeyboardHints.h"

Qt::InputMethodHints keyboardInputHints(KeyboardType type, TextCapitalization capitalization)
{
    Qt::InputMethodHints hints;
    switch (type) {
    case KeyboardType::Text:
        break;
    case KeyboardType::Multiline:
        hints |= Qt::ImhMultiLine;
        break;
    case KeyboardType::Number:
        hints |= Qt::ImhDigitsOnly;
        break;
    case KeyboardType::SignedDecimalNumber:
        hints |= Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::Phone:
        hints |= Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::EmailAddress:
        hints |= Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    case KeyboardType::Url:
        hints |= Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    }
    switch (capitalization) {
    case TextCapitalization::None:
        hints |= Qt::ImhNoAutoUppercase;
        break;
    // Neither adds a flag, so both give the same result.
    case TextCapitalization::Words:
    case TextCapitalization::Sentences:
        break;
    case TextCapitalization::Characters:
        hints |= Qt::ImhPreferUppercase;
        break;
    }
    return hints;
}
