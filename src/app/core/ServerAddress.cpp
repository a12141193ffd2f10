/*
 * Decides whether an address may be fetched, and logs or describes a refusal by scheme and host
 * alone.
 */
#include "core/ServerAddress.h"

#include "core/LogCategories.h"

#include <QMutex>
#include <QSet>

namespace {

QString schemeAndHost(const QUrl& address)
{
    // Both values go into one arg() call, so a "%2" inside the first is not taken for a
    // placeholder.
    return QStringLiteral("scheme \"%1\", host \"%2\"").arg(address.scheme(), address.host());
}

// True the first time an address is seen here in this run.
bool firstRefusalOf(const QUrl& address)
{
    // The set is shared by all callers, and the mutex keeps the lookup and the insertion one step
    // across threads.
    static QMutex mutex;
    static QSet<QUrl> refused;
    const QMutexLocker lock(&mutex);
    if (refused.contains(address))
        return false;
    refused.insert(address);
    return true;
}

} // namespace

bool isFetchableServerAddress(const QUrl& address)
{
    return address.isValid() && address.scheme() == u"https" && !address.host().isEmpty();
}

bool admitServerAddress(const QUrl& address)
{
    if (isFetchableServerAddress(address))
        return true;
    if (firstRefusalOf(address))
        qCWarning(lcHttp).noquote() << "Refused a server address that is not https with a host:"
                                    << schemeAndHost(address);
    return false;
}

RefusedServerAddressError::RefusedServerAddressError(const QUrl& address)
    : std::runtime_error(
        ("Refused a server address that is not https with a host: " + schemeAndHost(address)).toStdString())
{ }
