#pragma once

#include "TempAppDir.h"
#include "platform/UrlLauncher.h"

#include <QList>
#include <QUrl>
#include <memory>

class PortalProcess;
class Repository;
class WishlistBook;
class WishlistOutbox;
struct OutboxRetry;

// Records the addresses the pages open instead of starting a browser; the scheme check of the
// real launcher still runs first. `systemOpens` false plays a system that opens no browser.
class RecordingUrlLauncher : public UrlLauncher
{
public:
    QList<QUrl> opened;
    bool systemOpens = true;

protected:
    bool openExternally(const QUrl& url) override
    {
        if (systemOpens)
            opened.append(url);
        return systemOpens;
    }
};

// How many requests to the API endpoint `endpoint` ("login", "change/password") the portal
// has logged so far.
int countRequests(PortalProcess& portal, const QString& endpoint);

// A fresh client talking to `portal`: a temporary application directory, the portal's build
// settings, a secure-store service of its own in the private keyring, a new Repository, its
// wishlist book and a recording URL launcher in the service locator, and the shared lists of a new run.
// Everything is put back when it goes.
class ClientFixture
{
public:
    explicit ClientFixture(const PortalProcess& portal);
    // `retry`: how soon the outbox tries again (tests shorten it).
    ClientFixture(const PortalProcess& portal, const OutboxRetry& retry);
    ~ClientFixture();
    ClientFixture(const ClientFixture&) = delete;
    ClientFixture& operator=(const ClientFixture&) = delete;

    Repository& repository() const { return *m_repository; }
    // The owner of the signed-in account's wishlists, as the pages of this client get it.
    WishlistBook& book() const { return *m_book; }
    // What sends the finalised wishlists, following the book.
    WishlistOutbox& outbox() const { return *m_outbox; }
    RecordingUrlLauncher& launcher() const { return *m_launcher; }

    // Signs in through the account requests, as a previous run would have: the session is in
    // the secure store afterwards.
    void storeSession(const QString& email, const QString& password) const;
    // Registers a new account on the portal through the sign-up request and signs in with it, as
    // a previous run would have; answers its e-mail.
    QString signInNewAccount(const QString& password) const;
    // Opens a local store in the temporary directory as start-up would.
    void openStore() const;
    // Reads one key of the secure store; none when it holds nothing.
    std::optional<QString> storedValue(const QString& key) const;

private:
    TempAppDir m_directory;
    std::shared_ptr<Repository> m_repository;
    std::shared_ptr<WishlistBook> m_book;
    std::shared_ptr<WishlistOutbox> m_outbox;
    std::shared_ptr<RecordingUrlLauncher> m_launcher;
};
