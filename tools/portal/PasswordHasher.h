#pragma once

#include <string>

namespace portal {

// Salted, slow password hashes (PBKDF2-HMAC-SHA512 with a random salt per password). The stored
// form names the method and its cost, so that the cost can grow without breaking older hashes:
// "pbkdf2-sha512$<iterations>$<salt hex>$<hash hex>".
class PasswordHasher
{
public:
    // The cost recommended for PBKDF2-HMAC-SHA512 today.
    static constexpr int defaultIterations = 210'000;
    // Below this a hash is too cheap to be worth the name, even in tests.
    static constexpr int minimumIterations = 1'000;

    explicit PasswordHasher(int iterations = defaultIterations);

    std::string hash(const std::string& password) const;
    // Works for every stored cost, whatever this hasher's own.
    static bool verify(const std::string& password, const std::string& stored);

private:
    int m_iterations;
};

} // namespace portal
