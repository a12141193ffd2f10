#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

class SecureStore;

// The signed-in user's session: held in memory and persisted, as texts, in the secure store it is
// given. An empty token means that nobody is signed in. Secure-store failures raise
// SecureStoreError to the caller; no value of the session is ever logged or put in an error text.
// The session's e-mail is the signed-in account whose wishlists the store shows and sends:
// loading a stored session or signing in tells it to the account listener (the container passes
// it on to DocumentDatabaseRepository::useAccount).
class SessionRepository
{
public:
    // Hears the e-mail of the account now signed in, or "" when nobody is.
    using AccountListener = std::function<void(const QString& email)>;

    // Without a secure store every operation raises SecureStoreError.
    explicit SessionRepository(std::shared_ptr<SecureStore> secureStore, AccountListener onAccount = {});

    // Loads every field from the secure store; a key that holds nothing gives the empty text.
    QCoro::Task<> init();
    // Takes the session from a sign-in answer's data (with "email" and "password" added): "token"
    // must be a text; "role", "user_name", "user_last_name", "email" and "password" may be absent
    // or null (empty text) or texts. Nothing is changed or stored when a check fails.
    QCoro::Task<> setFields(nlohmann::ordered_json fields);
    bool isUserLogged() const { return !m_token.isEmpty(); }
    // Records when the item catalogue was last downloaded in full, as local time.
    QCoro::Task<> setLastDownloadItems(std::chrono::system_clock::time_point moment);
    // Empties the secure store; the fields in memory keep their values until the next init or
    // setFields.
    QCoro::Task<> logout();

    const QString& userName() const { return m_userName; }
    const QString& userLastName() const { return m_userLastName; }
    const QString& token() const { return m_token; }
    const QString& notificationToken() const { return m_notificationToken; }
    const QString& email() const { return m_email; }
    const QString& password() const { return m_password; }
    const QString& role() const { return m_role; }
    const QString& lastDownloadItem() const { return m_lastDownloadItem; }

    // "2024-03-05 14:07:09.123", with three more digits of microseconds when they are not 0.
    static QString lastDownloadItemText(std::chrono::system_clock::time_point moment);

private:
    SecureStore& secureStore() const;
    void announceAccount(const QString& email) const;

    std::shared_ptr<SecureStore> m_secureStore;
    AccountListener m_onAccount;
    QString m_userName;
    QString m_userLastName;
    QString m_token;
    QString m_notificationToken;
    QString m_email;
    QString m_password;
    QString m_role;
    QString m_lastDownloadItem;
};
