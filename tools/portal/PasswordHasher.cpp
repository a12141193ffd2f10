/*
 * Hashes passwords into a self-describing text and checks passwords against it. Verifying splits
 * that text at the dollar signs, derives again with the stored salt and round count, and compares
 * the results. Stored text that does not parse counts as a mismatch, while a failure inside
 * OpenSSL throws.
 */
#include "PasswordHasher.h"

#include "RandomText.h"

#include <charconv>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <stdexcept>
#include <vector>

namespace portal {

namespace {

constexpr const char* method = "pbkdf2-sha512";
constexpr std::size_t saltBytes = 16;
// Also the length verify demands, so changing it makes existing hashes fail.
constexpr std::size_t hashBytes = 32;

std::string derive(const std::string& password, const std::string& salt, int rounds)
{
    std::string output(hashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
            EVP_sha512(), static_cast<int>(output.size()), reinterpret_cast<unsigned char*>(output.data()))
        != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return output;
}

// Answers an empty string for bad input, which verify then refuses. In a pair like "4g" from_chars
// stops after one digit, and the check of end catches it.
std::string fromHex(const std::string& text)
{
    std::string bytes;
    if (text.size() % 2 != 0) {
        return bytes;
    }
    for (std::size_t index = 0; index < text.size(); index += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + index, text.data() + index + 2, value, 16);
        if (error != std::errc() || end != text.data() + index + 2) {
            return {};
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Keeps empty parts, so "a$$b" gives three; the count of four in verify relies on that.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

PasswordHasher::PasswordHasher(int iterations)
    : m_iterations(iterations)
{ }

std::string PasswordHasher::hash(const std::string& password) const
{
    const std::string salt = RandomText::bytes(saltBytes);
    return std::string(method) + "$" + std::to_string(m_iterations) + "$" + toHex(salt) + "$"
        + toHex(derive(password, salt, m_iterations));
}

bool PasswordHasher::verify(const std::string& password, const std::string& stored)
{
    const std::vector<std::string> parts = split(stored, '$');
    if (parts.size() != 4 || parts[0] != method) {
        return false;
    }
    int rounds = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), rounds);
    const std::string salt = fromHex(parts[2]);
    const std::string expected = fromHex(parts[3]);
    // The size check must come before the comparison, which reads hashBytes bytes from both sides.
    if (error != std::errc() || rounds <= 0 || salt.empty() || expected.size() != hashBytes) {
        return false;
    }
    const std::string actual = derive(password, salt, rounds);
    // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not
    // tell how much of the hash matched.
    return CRYPTO_memcmp(actual.data(), expected.data(), hashBytes) == 0;
}

} // namespace portal
