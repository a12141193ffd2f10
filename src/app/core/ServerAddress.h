#pragma once

#include <QUrl>
#include <stdexcept>

// Addresses that come from server answers (pictures, thumbnails, documents) are fetched only when
// they are https with a host. Everything else is refused before any request or file access: a
// "file:" address would read local files, and on Windows a "file://host/share" address (or any
// UNC path) makes the system connect to that host and send it the user's login hash (NTLM) as it
// authenticates, so a server answer could collect the user's credentials.
bool isFetchableServerAddress(const QUrl& address);

// The rule above; a refused address is written to veltra.http once per run, naming only its scheme
// and host (its path and query may hold a token).
bool admitServerAddress(const QUrl& address);

// A server address that the rule above refused; its text names the scheme and host only.
class RefusedServerAddressError : public std::runtime_error
{
public:
    explicit RefusedServerAddressError(const QUrl& address);
};
