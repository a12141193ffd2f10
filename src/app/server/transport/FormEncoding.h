#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// The fields of a form request in their order: a JSON object whose members are texts, numbers,
// booleans or null (an absent value, left out of the request). Structured data travels as a JSON
// text the caller encoded itself, so objects and arrays are refused.
using FormFields = nlohmann::ordered_json;
using EncodedFields = std::vector<std::pair<std::string, std::string>>;

// Drops absent values and turns numbers and booleans into their text; order is kept.
// Throws std::invalid_argument for a field that is not a simple value.
EncodedFields encodeBody(const FormFields& fields);

// application/x-www-form-urlencoded as HTML forms write it: "key=value" pairs joined by "&",
// each byte of the UTF-8 text kept when it is an ASCII letter, a digit or one of "-._~", a space
// written as "+", every other byte as "%XX" in upper-case hexadecimal.
QByteArray formUrlEncode(const EncodedFields& fields);
