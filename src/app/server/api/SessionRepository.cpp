/*
 * Keeps eight texts in memory as the working copy of what lies in the secure store. At start, init
 * fills the memory from the store; at sign-in, setFields checks the answer, changes the memory,
 * tells the listener and then writes the store. The getters read the memory alone, so init must
 * have run before they reflect a stored session. The operations that need the store fetch it
 * first, so a missing one raises before any field changes.
 */
#include "server/api/SessionRepository.h"

#include "core/JsonMembers.h"
#include "core/LogCategories.h"
#include "platform/SecureStore.h"

#include <QDateTime>
#include <array>
#include <utility>

namespace {

// These keys tie the stored values to the fields. Once a key's text is changed, init no longer
// finds what was stored under the old one, and logout no longer removes it.
const QString kUserName = QStringLiteral("USER_NAME");
const QString kUserLastName = QStringLiteral("USER_LASTNAME");
const QString kToken = QStringLiteral("TOKEN");
const QString kNotificationToken = QStringLiteral("NOTIFICATION_TOKEN");
const QString kEmail = QStringLiteral("EMAIL");
const QString kPassword = QStringLiteral("PASSWORD");
const QString kRole = QStringLiteral("ROLE");
const QString kLastDownloadItem = QStringLiteral("LAST_DOWNLOAD_ITEM");

QString textOrEmpty(const nlohmann::ordered_json& fields, std::string_view name)
{
    return optionalText(fields, name).value_or(QString());
}

} // namespace

SessionRepository::SessionRepository(std::shared_ptr<SecureStore> secureStore, AccountListener onAccount)
    : m_secureStore(std::move(secureStore))
    , m_onAccount(std::move(onAccount))
{ }

SecureStore& SessionRepository::secureStore() const
{
    if (!m_secureStore)
        throw SecureStoreError("The secure store has not been opened");
    return *m_secureStore;
}

void SessionRepository::announceAccount(const QString& email) const
{
    if (m_onAccount)
        m_onAccount(email);
}

QCoro::Task<> SessionRepository::init()
{
    SecureStore& store = secureStore();
    const std::array<std::pair<QString, QString SessionRepository::*>, 8> readOrder { {
        { kUserName, &SessionRepository::m_userName },
        { kUserLastName, &SessionRepository::m_userLastName },
        { kToken, &SessionRepository::m_token },
        { kNotificationToken, &SessionRepository::m_notificationToken },
        { kEmail, &SessionRepository::m_email },
        { kPassword, &SessionRepository::m_password },
        { kRole, &SessionRepository::m_role },
        { kLastDownloadItem, &SessionRepository::m_lastDownloadItem },
    } };
    for (const auto& [key, field] : readOrder)
        this->*field = (co_await store.read(key)).value_or(QString());
    // Announced only after the last read, because it needs both the token and the e-mail: an
    // e-mail stored without a token still announces the empty text.
    announceAccount(isUserLogged() ? m_email : QString());
    qCDebug(lcSession) << "Session loaded; signed in:" << isUserLogged();
}

QCoro::Task<> SessionRepository::setFields(nlohmann::ordered_json fields)
{
    SecureStore& store = secureStore();
    // Every value is checked before anything changes, so a bad answer leaves the session as it was.
    QString token = requiredText(fields, "token");
    QString role = textOrEmpty(fields, "role");
    QString userName = textOrEmpty(fields, "user_name");
    QString userLastName = textOrEmpty(fields, "user_last_name");
    QString email = textOrEmpty(fields, "email");
    QString password = textOrEmpty(fields, "password");

    // No co_await stands between these moves and the announcement, so other code on this thread
    // never meets the new token beside the old e-mail.
    m_token = std::move(token);
    m_role = std::move(role);
    m_userName = std::move(userName);
    m_userLastName = std::move(userLastName);
    m_email = std::move(email);
    m_password = std::move(password);
    announceAccount(m_email);

    co_await store.write(kToken, m_token);
    co_await store.write(kRole, m_role);
    co_await store.write(kUserName, m_userName);
    co_await store.write(kUserLastName, m_userLastName);
    co_await store.write(kEmail, m_email);
    co_await store.write(kPassword, m_password);
}

QCoro::Task<> SessionRepository::setLastDownloadItems(std::chrono::system_clock::time_point moment)
{
    SecureStore& store = secureStore();
    m_lastDownloadItem = lastDownloadItemText(moment);
    co_await store.write(kLastDownloadItem, m_lastDownloadItem);
}

QCoro::Task<> SessionRepository::logout()
{
    SecureStore& store = secureStore();
    // The token goes first: should a later removal raise, the next init already finds nobody
    // signed in. The list must name every key that init reads, or a value would outlive the
    // logout.
    for (const QString& key :
        { kToken, kRole, kUserName, kUserLastName, kEmail, kPassword, kLastDownloadItem, kNotificationToken })
        co_await store.remove(key);
    qCDebug(lcSession) << "Session removed from the secure store";
}

QString SessionRepository::lastDownloadItemText(std::chrono::system_clock::time_point moment)
{
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the remainder between 0 and 999 even for moments
    // before 1970. A moment 123,045 microseconds into its second gives "123" from the format and
    // 45 as the remainder, padded to "045", so the text ends in ".123045".
    const auto milliseconds = floor<std::chrono::milliseconds>(moment);
    const auto microseconds = duration_cast<std::chrono::microseconds>(moment - milliseconds).count();
    const QString text
        = QDateTime::fromMSecsSinceEpoch(milliseconds.time_since_epoch().count(), Qt::LocalTime)
              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (microseconds == 0)
        return text;
    return text + QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
}
