/*
 * Draws random bytes from OpenSSL and shapes them into hex text, UUIDs or passwords. Each form
 * starts from bytes(), which throws rather than return a buffer the generator did not fill.
 */
#include "RandomText.h"

#include <openssl/rand.h>
#include <stdexcept>

namespace portal {

std::string toHex(const std::string& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char would give a negative index after the shift.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::string RandomText::bytes(std::size_t count)
{
    std::string buffer(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(buffer.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the random generator failed");
    }
    return buffer;
}

std::string RandomText::hex(std::size_t byteCount)
{
    return toHex(bytes(byteCount));
}

std::string RandomText::uuid()
{
    std::string raw = bytes(16);
    // Sets the version and variant bits of a version 4 UUID: in byte 6, 0xAB becomes 0x4B; in byte
    // 8, 0xFF becomes 0xBF.
    raw[6] = static_cast<char>((raw[6] & 0x0f) | 0x40);
    raw[8] = static_cast<char>((raw[8] & 0x3f) | 0x80);
    const std::string text = toHex(raw);
    return text.substr(0, 8) + "-" + text.substr(8, 4) + "-" + text.substr(12, 4) + "-" + text.substr(16, 4)
        + "-" + text.substr(20);
}

std::string RandomText::password(std::size_t length)
{
    // No look-alikes (0/O, 1/l/I) so that a printed password can be typed back.
    static constexpr char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr std::size_t alphabetSize = sizeof(alphabet) - 1;
    std::string result;
    // With 56 characters, 256 % 56 is 32, so bytes from 224 up are dropped and each character
    // keeps four byte values. Dropped bytes can leave the text short, hence the outer loop.
    while (result.size() < length) {
        for (const unsigned char byte : bytes(length)) {
            // Rejecting the top of the byte range keeps every character equally likely.
            if (byte < 256 - 256 % alphabetSize && result.size() < length) {
                result += alphabet[byte % alphabetSize];
            }
        }
    }
    return result;
}

} // namespace portal
