/*
 * Forms the error's text by cutting the redirect target down to its scheme, host and port before
 * any of it enters the message.
 */
#include "server/transport/RedirectRefusedError.h"

#include <QUrl>

namespace {

std::string originOf(const QUrl& target)
{
    const QString origin = target.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
        | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    // An empty target leaves no origin, and the sentence still needs words in its place.
    return origin.isEmpty() ? std::string("an unnamed address") : origin.toStdString();
}

} // namespace

RedirectRefusedError::RedirectRefusedError(const QUrl& target)
    : ShownError("The server sent this request on to another address (" + originOf(target)
        + "), which is not followed: only the server itself is trusted with it")
{ }
