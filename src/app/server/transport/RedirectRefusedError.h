#pragma once

#include "core/ShownError.h"

class QUrl;

// A request the server redirected to another origin (another scheme, host or port, a downgrade to
// http included), which the client does not follow: the redirected request would carry its form
// fields, the session token or the password there. Its text names only the other origin, since
// the rest of the address may hold a secret.
class RedirectRefusedError : public ShownError
{
public:
    explicit RedirectRefusedError(const QUrl& target);
};
