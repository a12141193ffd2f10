/*
 * Prepares form fields for sending in two steps. encodeBody checks the JSON object and flattens it
 * to pairs of texts, which a multipart request can use directly; formUrlEncode then escapes such
 * pairs into a single body. Both steps keep the order of the fields.
 */
#include "server/transport/FormEncoding.h"

#include <stdexcept>

namespace {

std::string textOf(const std::string& name, const nlohmann::ordered_json& value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::string:
        return value.get<std::string>();
    case nlohmann::ordered_json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned:
    case nlohmann::ordered_json::value_t::number_float:
        // The JSON spelling of a number is its form text: 5 gives "5" and 1.5 gives "1.5".
        return value.dump();
    default:
        throw std::invalid_argument("The form field \"" + name + "\" holds " + value.type_name()
            + "; only texts, numbers and booleans are sent");
    }
}

bool isKeptAsIs(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
        || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

void appendEncoded(QByteArray& out, const std::string& text)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    for (const char c : text) {
        // A plain char may be signed; without the cast, bytes from 0x80 up could give a negative
        // index into hexDigits. The two bytes of "é", C3 and A9, become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (isKeptAsIs(byte)) {
            out.append(c);
        } else if (byte == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hexDigits[byte >> 4]);
            out.append(hexDigits[byte & 0x0F]);
        }
    }
}

} // namespace

EncodedFields encodeBody(const FormFields& fields)
{
    // Null counts as a form without fields, not as an error.
    if (fields.is_null())
        return {};
    if (!fields.is_object())
        throw std::invalid_argument(std::string("Form fields must be an object, not ") + fields.type_name());
    EncodedFields encoded;
    for (const auto& [name, value] : fields.items()) {
        // Checked before textOf, which would throw for null.
        if (!value.is_null())
            encoded.emplace_back(name, textOf(name, value));
    }
    return encoded;
}

QByteArray formUrlEncode(const EncodedFields& fields)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        // Every pair writes at least "=", so `out` is empty only before the first one.
        if (!out.isEmpty())
            out.append('&');
        appendEncoded(out, name);
        out.append('=');
        appendEncoded(out, value);
    }
    return out;
}
