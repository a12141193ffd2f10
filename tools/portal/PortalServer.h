#pragma once

#include "Accounts.h"
#include "AdminApi.h"
#include "Catalogue.h"
#include "DocumentLibrary.h"
#include "FaultInjector.h"
#include "MobileApi.h"
#include "NewsFeed.h"
#include "Options.h"
#include "PortalDatabase.h"
#include "RequestLog.h"
#include "ServedFileFaults.h"
#include "StopSignal.h"
#include "Uploads.h"

#include <atomic>
#include <functional>
#include <httplib.h>
#include <memory>
#include <ostream>
#include <thread>

namespace portal {

// The whole portal: prepares the data folder (certificates, state, sample content, demo account),
// then serves the API over HTTPS and the admin interface over loopback HTTP, each on its own thread.
class PortalServer
{
public:
    PortalServer(Options options, std::ostream& console, std::ostream& log);
    ~PortalServer();
    PortalServer(const PortalServer&) = delete;
    PortalServer& operator=(const PortalServer&) = delete;

    // Binds both listeners and starts serving. onFailure runs when a listener stops by itself.
    void start(std::function<void()> onFailure);
    void stop();

    std::string mobileUrl() const;
    std::string adminUrl() const;

private:
    static std::unique_ptr<httplib::SSLServer> makeHttpsServer(const Options& options, std::ostream& console);
    void prepareContent(std::ostream& console);
    static int bind(httplib::Server& server, const ListenAddress& address, const char* what);
    std::string url(const char* scheme, const ListenAddress& address, int port, const char* path) const;

    Options m_options;
    std::unique_ptr<httplib::SSLServer> m_https;
    PortalDatabase m_database;
    Accounts m_accounts;
    Catalogue m_catalogue;
    DocumentLibrary m_documents;
    NewsFeed m_news;
    Uploads m_uploads;
    FaultInjector m_faults;
    StopSignal m_stop;
    MobileApi m_mobileApi;
    ServedFileFaults m_fileFaults;
    AdminApi m_adminApi;
    RequestLog m_log;
    httplib::Server m_admin;
    std::atomic<bool> m_stopping = false;
    int m_httpsPort = 0;
    int m_adminPort = 0;
    std::thread m_httpsThread;
    std::thread m_adminThread;
};

} // namespace portal
