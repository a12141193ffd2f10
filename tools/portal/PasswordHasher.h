#pragma once

#include <string>

namespace portal {

// Salted, slow password hashes (PBKDF2-HMAC-SHA512 with a random salt per password). The stored
// form names the method and its cost, so that the cost can grow without breaking older hashes:
// "pbkdf2-sha512$<iterations>$<salt hex>$<hash hex>".
class PasswordHasher
{
public:
    static std::string hash(const std::string& password);
    static bool verify(const std::string& password, const std::string& stored);
};

} // namespace portal
