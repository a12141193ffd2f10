#pragma once

#include "PasswordHasher.h"
#include "SignInThrottle.h"

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace portal {

class PortalDatabase;

// The account a valid session token belongs to.
struct AccountIdentity
{
    std::int64_t id = 0;
    std::string email;
};

// User accounts and their sessions: sign-up, sign-in, tokens, password recovery and change,
// erasure. Passwords are kept as salted hashes and tokens as SHA-256 digests, never in the clear.
// Refusals are thrown as ApiError with the server API's codes.
class Accounts
{
public:
    Accounts(PortalDatabase& database, PasswordHasher hasher, bool requireApproval,
        std::chrono::seconds tokenLifetime, SignInLimits signInLimits);

    // Creates the demo account when it does not exist. A given password replaces the stored one;
    // without one a new account gets a generated password, which is returned (to be shown once).
    std::optional<std::string> ensureDemoAccount(
        const std::string& email, const std::optional<std::string>& password);

    // The "data" object of a successful sign-in, with a fresh token. Repeated wrong passwords lock
    // the account's sign-in for a while (see SignInThrottle).
    nlohmann::ordered_json signIn(const std::string& email, const std::string& password);
    void signUp(const nlohmann::json& payload);
    AccountIdentity authenticate(const std::optional<std::string>& token);
    void setNotificationToken(const AccountIdentity& account, const std::string& notificationToken);
    void requestPasswordRecovery(const std::string& email);
    void changePassword(
        const AccountIdentity& account, const std::string& username, const std::string& newPassword);
    void erase(const AccountIdentity& account);

    // Admin side.
    bool approve(const std::string& email);
    nlohmann::ordered_json list();
    nlohmann::ordered_json passwordRecoveries();

private:
    PortalDatabase& m_database;
    PasswordHasher m_hasher;
    bool m_requireApproval;
    std::chrono::seconds m_tokenLifetime;
    SignInThrottle m_signInThrottle;
};

} // namespace portal
