#pragma once

#include <QUrl>
#include <stdexcept>

// An address the launcher will not hand to the system: anything but an absolute http or https
// address. Its text names the scheme, never the whole address (it may carry a query).
class UrlLauncherError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Opens web addresses in the user's default browser. Only http and https addresses are handed to
// the system: any other scheme (file, a custom handler, javascript...) could start a local program
// or open a local file from an address the server sent, so it is refused with UrlLauncherError.
// A file the client wrote itself, under a name it chose, goes to the system's viewer for its type
// through openOwnFile.
class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;

    // Answers what the system reports: true when a browser took the address.
    bool launchUrl(const QUrl& url);

    // Hands a file the client wrote, at a path no server chose, to the system's viewer for its
    // type; answers whether one took it.
    bool openOwnFile(const QString& path);

    // Whether launchUrl would hand `url` to the system.
    static bool isWebAddress(const QUrl& url);

protected:
    // Hands a checked address to the system's default handler.
    virtual bool openExternally(const QUrl& url);
};
