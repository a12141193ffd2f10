#pragma once

#include "Fault.h"
#include "FaultPlayer.h"

#include <functional>
#include <httplib.h>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace portal {

class Accounts;
class Catalogue;
class DocumentLibrary;
class FaultInjector;
class FormRequest;
class NewsFeed;
class StopSignal;
class Uploads;
struct Options;

// The server API under "/mobile/": every endpoint the client calls, all POST with form or
// multipart bodies, answering {"data": ...} or {"error": code}. Faults set for an endpoint are
// played before (or instead of) its answer. The uploads check their token before reading on
// (see UploadAdmission).
class MobileApi
{
public:
    MobileApi(const Options& options, Accounts& accounts, Catalogue& catalogue, DocumentLibrary& documents,
        NewsFeed& news, Uploads& uploads, FaultInjector& faults, const StopSignal& stop);

    void install(httplib::Server& server);
    // The absolute address under which the document and picture files are served.
    void setFilesUrl(const std::string& filesUrl);

private:
    // One call of an endpoint; argument is what follows a prefix endpoint ("getItems/" + brand code).
    struct Call
    {
        const FormRequest& form;
        httplib::Response& response;
        const std::optional<Fault>& fault;
        const std::string& argument;
    };
    using Handler = std::function<void(const Call&)>;

    void handle(
        const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);
    // The endpoint's answer, or the fault's own, or the refusal.
    void answer(const httplib::Request& request, httplib::Response& response,
        const httplib::ContentReader& reader, const std::string& endpoint, const std::optional<Fault>& fault);
    const Handler* handlerFor(const std::string& endpoint, std::string& argument) const;
    void registerHandlers();

    const Options& m_options;
    Accounts& m_accounts;
    Catalogue& m_catalogue;
    DocumentLibrary& m_documents;
    NewsFeed& m_news;
    Uploads& m_uploads;
    FaultInjector& m_faults;
    const StopSignal& m_stop;
    FaultPlayer m_faultPlayer;
    std::string m_filesUrl;
    // Endpoints ending in "/" also take every longer path that starts with them.
    std::map<std::string, Handler> m_handlers;
    // Endpoints whose bodies are let in only behind a valid token.
    std::set<std::string> m_tokenFirstEndpoints;
};

} // namespace portal
