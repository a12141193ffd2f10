#pragma once

#include <string>

namespace portal {

// Random texts from the operating system's cryptographic generator (through OpenSSL).
class RandomText
{
public:
    static std::string bytes(std::size_t count);
    static std::string hex(std::size_t byteCount);
    // A UUID version 4 in its 36-character text form.
    static std::string uuid();
    // A password of letters and digits that is easy to type from a console.
    static std::string password(std::size_t length);
};

// Hex text of any bytes, lower case.
std::string toHex(const std::string& bytes);

} // namespace portal
