#pragma once

#include <Qt>

// What kind of text a field expects and how an on-screen keyboard should capitalise it. Qt
// passes both to input methods as hints; a physical keyboard ignores them.
enum class KeyboardType { Text, Multiline, Number, SignedDecimalNumber, Phone, EmailAddress, Url };
enum class TextCapitalization { None, Words, Sentences, Characters };

Qt::InputMethodHints keyboardInputHints(KeyboardType type, TextCapitalization capitalization);
