/*
 * Manages the portal's accounts in its SQLite database: sign-up, sign-in, password changes and the
 * lists for the administrator. signIn() exchanges an address and password for a random token, and
 * authenticate() turns that token back into the AccountIdentity which the account's own operations
 * take as their argument. Each database access runs as a callback inside PortalDatabase::run(),
 * while password hashing is done before or between those calls to keep the lock short. Passwords
 * and sign-in tokens are stored as hashes only, and refusals leave the class as ApiError
 * exceptions.
 */
#include "Accounts.h"

#include "ApiError.h"
#include "CountryList.h"
#include "IsoTime.h"
#include "PasswordHasher.h"
#include "PortalDatabase.h"
#include "RandomText.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <array>
#include <cstdio>
#include <openssl/evp.h>

namespace portal {

namespace {

// Compared with std::string::size(), so it counts bytes. Sign-up and changePassword() both apply
// it.
constexpr std::size_t minimumPasswordLength = 8;
constexpr std::size_t tokenBytes = 32;
constexpr const char* accountColour = "#B4532A";

// Hex form of the token's SHA-256 digest, the only form in which a token is stored. signIn()
// writes it and authenticate() searches for it, so a change here makes all tokens already in the
// table unusable.
std::string tokenDigest(const std::string& token)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int size = 0;
    EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr);
    // The buffer has room for the largest digest OpenSSL knows; `size` cuts it to the 32 bytes
    // that SHA-256 really wrote.
    return toHex(std::string(reinterpret_cast<const char*>(digest.data()), size));
}

// Removes spaces, tabs and line ends at both ends and keeps those inside: in "  a b \n" the first
// kept character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters remain, "a b".
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace has to leave here, since substr() throws when it is given
    // npos as its start.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Pads the id with zeros to five digits: 42 gives "AG00042". Longer ids are not cut to five, so
// 123456 gives "AG123456".
std::string agentCode(std::int64_t accountId)
{
    char code[16];
    std::snprintf(code, sizeof code, "AG%05lld", static_cast<long long>(accountId));
    return code;
}

// The sign-up payload with every member checked for presence and kind.
struct SignUpForm
{
    std::string businessName, firstName, lastName, vatCode, countryCode, countryName, address, city, zipCode,
        mobile, telephone, email, password;

    // Checks in a fixed order: first that every member is there with the right kind, then the
    // address, then the contents. A payload without "city" is therefore reported as invalid
    // parameters even if its e-mail is empty as well.
    static SignUpForm from(const nlohmann::json& payload)
    {
        if (!payload.is_object()) {
            throw ApiError::invalidParams();
        }
        const auto text = [&](const char* member) {
            const auto found = payload.find(member);
            if (found == payload.end() || !found->is_string()) {
                throw ApiError::invalidParams();
            }
            return found->get<std::string>();
        };
        // This member must be present as a string or null, but its value is not kept; the country
        // is taken from countryCode and countryName.
        const auto country = payload.find("country");
        if (country == payload.end() || !(country->is_string() || country->is_null())) {
            throw ApiError::invalidParams();
        }
        // Filled by position, in the order of the member declaration above. All members are
        // strings, so two swapped entries would still compile and end up in the wrong columns. The
        // address is trimmed here because sign-in trims what it searches for; the password is
        // taken exactly as sent.
        SignUpForm form { text("businessName"), text("legalRepresentativeName"),
            text("legalRepresentativeLastName"), text("vatCode"), text("countryCode"), text("countryName"),
            text("address"), text("city"), text("zipCode"), text("mobile"), text("telephone"),
            trimmed(text("email")), text("password") };
        // Tested apart from the other fields, because an empty address has an error of its own.
        if (form.email.empty()) {
            throw ApiError::emailEmpty();
        }
        // countryName is not in this list and may be empty; countryCode is covered by the
        // CountryList lookup below.
        const bool anyEmpty = form.businessName.empty() || form.firstName.empty() || form.lastName.empty()
            || form.vatCode.empty() || form.address.empty() || form.city.empty() || form.zipCode.empty()
            || form.mobile.empty() || form.telephone.empty();
        if (anyEmpty || form.email.find('@') == std::string::npos
            || form.password.size() < minimumPasswordLength || !CountryList::contains(form.countryCode)) {
            throw ApiError::invalidParams();
        }
        return form;
    }
};

// The password hash is made by the caller, outside the database lock: it takes a while on purpose.
void insertAccount(SQLite::Database& database, const SignUpForm& form, const std::string& passwordHash,
    bool enabled, const std::string& role)
{
    SQLite::Statement insert(database,
        "INSERT INTO accounts(email, password_hash, enabled, business_name, first_name, last_name, vat_code, "
        "country_code, country_name, address, city, zip_code, mobile, telephone, role, created_at) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // SQLite numbers its parameters from 1, hence the increment before each use.
    int column = 0;
    insert.bind(++column, form.email);
    insert.bind(++column, passwordHash);
    insert.bind(++column, enabled ? 1 : 0);
    // Twelve values whose order has to match the column list from business_name to role. With the
    // three bound before and created_at after, they make up the 16 placeholders.
    for (const std::string* value : { &form.businessName, &form.firstName, &form.lastName, &form.vatCode,
             &form.countryCode, &form.countryName, &form.address, &form.city, &form.zipCode, &form.mobile,
             &form.telephone, &role }) {
        insert.bind(++column, *value);
    }
    insert.bind(++column, IsoTime::nowMs());
    insert.exec();
}

} // namespace

Accounts::Accounts(PortalDatabase& database, PasswordHasher hasher, bool requireApproval,
    std::chrono::seconds tokenLifetime, SignInLimits signInLimits)
    : m_database(database)
    , m_hasher(hasher)
    , m_requireApproval(requireApproval)
    , m_tokenLifetime(tokenLifetime)
    , m_signInThrottle(signInLimits)
{ }

// Returns a password only if this call made it up, that is, for a new account with no password
// given; the caller has no other way to learn it. If the account exists, a given password replaces
// the old one and enables the account, and without one the account is left untouched.
std::optional<std::string> Accounts::ensureDemoAccount(
    const std::string& email, const std::optional<std::string>& password)
{
    const std::string chosen = password ? *password : RandomText::password(12);
    // Hashed before it is known whether the account exists, because finding out takes the lock and
    // hashing should not happen under it.
    const std::string hash = m_hasher.hash(chosen);
    return m_database.run([&](SQLite::Database& database) -> std::optional<std::string> {
        SQLite::Statement existing(database, "SELECT id FROM accounts WHERE email = ?");
        existing.bind(1, email);
        if (existing.executeStep()) {
            if (password) {
                SQLite::Statement update(
                    database, "UPDATE accounts SET password_hash = ?, enabled = 1 WHERE id = ?");
                update.bind(1, hash);
                update.bind(2, existing.getColumn(0).getInt64());
                update.exec();
            }
            return std::nullopt;
        }
        // Built directly instead of through SignUpForm::from(), so none of the sign-up checks
        // apply to the given address and password. The order of the values is again that of the
        // members.
        const SignUpForm demo { "Veltra Demo Sewing Co.", "Demo", "User", "IT01234567890", "IT", "Italy",
            "Via dell'Ago 12", "Busto Arsizio", "21052", "+39 333 000 0000", "+39 0331 000 000", email,
            chosen };
        insertAccount(database, demo, hash, true, "agent");
        return password ? std::nullopt : std::optional<std::string>(chosen);
    });
}

// Runs in two database calls with the password check between them: the first copies the account
// out, the second stores the new token. The answer holds the token itself, which cannot be
// recovered from the database later.
nlohmann::ordered_json Accounts::signIn(const std::string& email, const std::string& password)
{
    struct Found
    {
        std::int64_t id;
        std::string email, hash, firstName, lastName, company, role;
        bool enabled;
    };
    const std::string address = trimmed(email);
    // Asked before the lookup and the slow hash, with the trimmed address, which is also the key
    // that failures and successes are recorded under.
    m_signInThrottle.check(address);
    const std::optional<Found> account
        = m_database.run([&](SQLite::Database& database) -> std::optional<Found> {
              SQLite::Statement query(database,
                  "SELECT id, email, password_hash, first_name, last_name, business_name, role, enabled "
                  "FROM accounts WHERE email = ?");
              query.bind(1, address);
              if (!query.executeStep()) {
                  return std::nullopt;
              }
              // Copied into a struct of its own, because the statement and its columns end with
              // the callback.
              return Found { query.getColumn(0).getInt64(), query.getColumn(1).getString(),
                  query.getColumn(2).getString(), query.getColumn(3).getString(),
                  query.getColumn(4).getString(), query.getColumn(5).getString(),
                  query.getColumn(6).getString(), query.getColumn(7).getInt() != 0 };
          });
    // The slow hash runs outside the lock, so one sign-in does not hold up every other request.
    if (!account || !PasswordHasher::verify(password, account->hash)) {
        // An unknown address and a wrong password both count as failures and give the same error.
        m_signInThrottle.recordFailure(address);
        throw ApiError::userNotFound();
    }
    m_signInThrottle.recordSuccess(address);
    // Tested after the password, so only someone who knows it learns that the account is disabled.
    if (!account->enabled) {
        throw ApiError::userDisabled();
    }

    const std::string token = RandomText::hex(tokenBytes);
    m_database.run([&](SQLite::Database& database) {
        const std::int64_t now = IsoTime::nowMs();
        // Each sign-in clears out the expired tokens of all accounts, which keeps the table from
        // growing without a separate clean-up job.
        SQLite::Statement purge(database, "DELETE FROM tokens WHERE expires_at <= ?");
        purge.bind(1, now);
        purge.exec();
        SQLite::Statement insert(
            database, "INSERT INTO tokens(token_hash, account_id, expires_at) VALUES(?, ?, ?)");
        insert.bind(1, tokenDigest(token));
        insert.bind(2, account->id);
        // Expiry is kept in milliseconds while the lifetime is given in seconds: 3600 s adds
        // 3600000.
        insert.bind(3, now + std::chrono::duration_cast<std::chrono::milliseconds>(m_tokenLifetime).count());
        insert.exec();
    });
    return {
        { "token", token },
        { "agent_name", account->firstName },
        { "agent_last_name", account->lastName },
        { "agent_code", agentCode(account->id) },
        { "company", account->company },
        { "role", account->role },
        { "color", accountColour },
        { "user_name", account->firstName },
        { "user_last_name", account->lastName },
        { "email", account->email },
    };
}

// The lookup and the insert share one run() call, so under its lock no other sign-up can take the
// address between the two.
void Accounts::signUp(const nlohmann::json& payload)
{
    const SignUpForm form = SignUpForm::from(payload);
    const std::string hash = m_hasher.hash(form.password);
    m_database.run([&](SQLite::Database& database) {
        SQLite::Statement existing(database, "SELECT 1 FROM accounts WHERE email = ?");
        existing.bind(1, form.email);
        if (existing.executeStep()) {
            throw ApiError::emailAlreadyExists();
        }
        // When approval is required, the account starts disabled and signIn() refuses it until
        // approve() is called.
        insertAccount(database, form, hash, !m_requireApproval, "customer");
    });
}

// One query tests the token, its expiry and the account's state, so disabling an account stops its
// tokens at once, without deleting them. All refusals give the same error. A token expiring
// exactly now is already invalid, which agrees with the purge in signIn().
AccountIdentity Accounts::authenticate(const std::optional<std::string>& token)
{
    if (!token || token->empty()) {
        throw ApiError::tokenNotFound();
    }
    return m_database.run([&](SQLite::Database& database) {
        SQLite::Statement query(database,
            "SELECT accounts.id, accounts.email FROM tokens JOIN accounts ON accounts.id = tokens.account_id "
            "WHERE tokens.token_hash = ? AND tokens.expires_at > ? AND accounts.enabled = 1");
        query.bind(1, tokenDigest(*token));
        query.bind(2, IsoTime::nowMs());
        if (!query.executeStep()) {
            throw ApiError::tokenNotFound();
        }
        return AccountIdentity { query.getColumn(0).getInt64(), query.getColumn(1).getString() };
    });
}

// Replaces the previous value, as an account has a single one. An empty text is reported by list()
// as having none.
void Accounts::setNotificationToken(const AccountIdentity& account, const std::string& notificationToken)
{
    m_database.run([&](SQLite::Database& database) {
        SQLite::Statement update(database, "UPDATE accounts SET notification_token = ? WHERE id = ?");
        update.bind(1, notificationToken);
        update.bind(2, account.id);
        update.exec();
    });
}

void Accounts::requestPasswordRecovery(const std::string& email)
{
    const std::string address = trimmed(email);
    if (address.empty()) {
        throw ApiError::emailEmpty();
    }
    m_database.run([&](SQLite::Database& database) {
        SQLite::Statement existing(database, "SELECT email FROM accounts WHERE email = ?");
        existing.bind(1, address);
        if (!existing.executeStep()) {
            throw ApiError::emailNotFound();
        }
        // No mail leaves this portal: the request is recorded for the admin interface to show.
        SQLite::Statement insert(
            database, "INSERT INTO password_recoveries(email, requested_at) VALUES(?, ?)");
        // Records the address as the account spells it, read from the row found, not as the caller
        // typed it.
        insert.bind(1, existing.getColumn(0).getString());
        insert.bind(2, IsoTime::nowMs());
        insert.exec();
    });
}

void Accounts::changePassword(
    const AccountIdentity& account, const std::string& username, const std::string& newPassword)
{
    if (newPassword.size() < minimumPasswordLength) {
        throw ApiError::invalidParams();
    }
    const std::string hash = m_hasher.hash(newPassword);
    m_database.run([&](SQLite::Database& database) {
        SQLite::Statement update(
            database, "UPDATE accounts SET password_hash = ? WHERE id = ? AND email = ? COLLATE NOCASE");
        update.bind(1, hash);
        update.bind(2, account.id);
        update.bind(3, trimmed(username));
        // exec() returns the number of changed rows, so anything but 1 means that id and address
        // did not match.
        if (update.exec() != 1) {
            throw ApiError::userNotFound();
        }
    });
}

// An id that has no row deletes nothing and raises no error.
void Accounts::erase(const AccountIdentity& account)
{
    m_database.run([&](SQLite::Database& database) {
        SQLite::Statement remove(database, "DELETE FROM accounts WHERE id = ?");
        remove.bind(1, account.id);
        remove.exec();
    });
}

// Returns whether an account with this address exists: SQLite counts matched rows as changed, so
// approving one that is already enabled gives true as well.
bool Accounts::approve(const std::string& email)
{
    return m_database.run([&](SQLite::Database& database) {
        SQLite::Statement update(database, "UPDATE accounts SET enabled = 1 WHERE email = ?");
        update.bind(1, trimmed(email));
        return update.exec() == 1;
    });
}

nlohmann::ordered_json Accounts::list()
{
    return m_database.run([&](SQLite::Database& database) {
        // Starts as an explicit array, so an empty table gives [] and not null.
        nlohmann::ordered_json accounts = nlohmann::ordered_json::array();
        SQLite::Statement query(database,
            "SELECT email, enabled, role, business_name, notification_token, created_at FROM accounts ORDER "
            "BY id");
        while (query.executeStep()) {
            // Pairs that each start with a string become one JSON object, and ordered_json keeps
            // them in the order written. The notification token itself is not given out, only
            // whether there is one.
            accounts.push_back({
                { "email", query.getColumn(0).getString() },
                { "enabled", query.getColumn(1).getInt() != 0 },
                { "role", query.getColumn(2).getString() },
                { "businessName", query.getColumn(3).getString() },
                { "hasNotificationToken", !query.getColumn(4).getString().empty() },
                { "createdAt", IsoTime::utc(query.getColumn(5).getInt64()) },
            });
        }
        return accounts;
    });
}

// Requests in the order they were made. An address that asked several times appears once for each
// request, since they are recorded without looking for earlier ones.
nlohmann::ordered_json Accounts::passwordRecoveries()
{
    return m_database.run([&](SQLite::Database& database) {
        nlohmann::ordered_json requests = nlohmann::ordered_json::array();
        SQLite::Statement query(database, "SELECT email, requested_at FROM password_recoveries ORDER BY id");
        while (query.executeStep()) {
            requests.push_back({ { "email", query.getColumn(0).getString() },
                { "requestedAt", IsoTime::utc(query.getColumn(1).getInt64()) } });
        }
        return requests;
    });
}

} // namespace portal
