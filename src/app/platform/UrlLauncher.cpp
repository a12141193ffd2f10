/*
 * Hands addresses to the desktop through QDesktopServices. launchUrl filters first and throws
 * before the system sees a refused address; openOwnFile skips that filter, which a file URL would
 * fail. Both end in the virtual openExternally, so an override receives whatever is passed on.
 */
#include "platform/UrlLauncher.h"

#include "core/LogCategories.h"

#include <QDesktopServices>

bool UrlLauncher::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool UrlLauncher::launchUrl(const QUrl& url)
{
    if (!isWebAddress(url)) {
        const QString scheme = url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme();
        throw UrlLauncherError(
            QStringLiteral("Only web addresses are opened; refused scheme %1").arg(scheme).toStdString());
    }
    const bool opened = openExternally(url);
    if (!opened)
        qCWarning(lcUi).noquote() << "The system opened no browser for" << url.host();
    return opened;
}

bool UrlLauncher::openOwnFile(const QString& path)
{
    const bool opened = openExternally(QUrl::fromLocalFile(path));
    if (!opened)
        qCWarning(lcUi).noquote() << "The system opened no viewer for a file of the client's";
    return opened;
}

bool UrlLauncher::openExternally(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
