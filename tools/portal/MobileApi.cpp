/*
 * Routes every POST under "/mobile/" to a handler chosen by the rest of the path, and turns
 * refusals into answers. The constructor fills the handler table, install() hooks it to a server,
 * and each request then passes through handle(), which asks for a fault, and answer(), which reads
 * the body, finds the handler and runs it. Handlers report a refusal by throwing ApiError, which
 * answer() catches, so a fault's reshaping and pacing apply to refusals too. Handlers and route
 * capture this object, which must therefore stay in place while the server runs.
 */
#include "MobileApi.h"

#include "Accounts.h"
#include "ApiError.h"
#include "Catalogue.h"
#include "CountryList.h"
#include "DocumentLibrary.h"
#include "FaultInjector.h"
#include "FaultPlayer.h"
#include "FormRequest.h"
#include "JsonAnswer.h"
#include "LingeringRefusal.h"
#include "NewsFeed.h"
#include "Options.h"
#include "StopSignal.h"
#include "UploadAdmission.h"
#include "Uploads.h"

namespace portal {

namespace {

// An empty object, not null: calls with nothing to report answer {"data": {}}.
const nlohmann::ordered_json done = nlohmann::ordered_json::object();
// What an upload may send before its token: the token comes first from the client, so this only
// bounds what a request without a valid one makes the portal read.
constexpr std::size_t unauthenticatedUploadBytes = 1u << 20;

// Only a missing field is refused; one that is present but empty passes through.
std::string required(const FormRequest& form, const char* name)
{
    const auto value = form.field(name);
    if (!value) {
        throw ApiError::invalidParams();
    }
    return *value;
}

// Empty both when no fault is set and when the fault carries no limit.
std::optional<std::size_t> acceptLimit(const std::optional<Fault>& fault)
{
    return fault ? fault->acceptLimit : std::nullopt;
}

// The list stands beside "data", not inside it: two accepted ids a and b under "uuids" give
// {"data": {"accepted": 2}, "uuids": ["a", "b"]}.
void answerUploadResult(
    httplib::Response& response, const char* member, const std::vector<std::string>& accepted)
{
    JsonAnswer::object(
        response, 200, { { "data", { { "accepted", accepted.size() } } }, { member, accepted } });
}

} // namespace

MobileApi::MobileApi(const Options& options, Accounts& accounts, Catalogue& catalogue,
    DocumentLibrary& documents, NewsFeed& news, Uploads& uploads, FaultInjector& faults,
    const StopSignal& stop)
    : m_options(options)
    , m_accounts(accounts)
    , m_catalogue(catalogue)
    , m_documents(documents)
    , m_news(news)
    , m_uploads(uploads)
    , m_faults(faults)
    , m_stop(stop)
    , m_faultPlayer(stop)
{
    registerHandlers();
}

void MobileApi::install(httplib::Server& server)
{
    // The group also takes slashes, so "/mobile/getItems/AL" yields "getItems/AL". Taking a
    // content reader leaves the body unread until answer() asks for it.
    server.Post(R"(/mobile/(.+))",
        [this](const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& reader) { handle(request, response, reader); });
}

void MobileApi::setFilesUrl(const std::string& filesUrl)
{
    // Handlers read this at each call and without a lock, so set it before requests are served.
    m_filesUrl = filesUrl;
}

void MobileApi::handle(
    const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader)
{
    const std::string endpoint = request.matches[1];
    const std::optional<Fault> fault = m_faults.take(FaultScope::Endpoint, endpoint);
    // True ends the request here, with the body unread and no handler run.
    if (fault && m_faultPlayer.delayOrDrop(request, *fault)) {
        return;
    }
    answer(request, response, reader, endpoint, fault);
    // Pacing comes last so that it works on the response as reshaping left it.
    if (fault) {
        FaultPlayer::reshape(response, *fault);
        m_faultPlayer.pace(response, *fault);
    }
}

void MobileApi::answer(const httplib::Request& request, httplib::Response& response,
    const httplib::ContentReader& reader, const std::string& endpoint, const std::optional<Fault>& fault)
{
    try {
        // Stays empty for other endpoints, whose bodies are then read without a token check.
        std::optional<UploadAdmission> admission;
        if (m_tokenFirstEndpoints.contains(endpoint)) {
            admission.emplace(m_accounts, unauthenticatedUploadBytes);
        }
        const FormRequest form = FormRequest::read(request, reader, admission ? &*admission : nullptr);
        // Tested after the body is read, so a body refusal wins over the fault's answer; the
        // handler is skipped and changes nothing.
        if (fault && FaultPlayer::answerInstead(response, *fault)) {
            return;
        }
        std::string argument;
        const Handler* handler = handlerFor(endpoint, argument);
        if (!handler) {
            JsonAnswer::object(response, 404, { { "message", "error.endpoint_not_found" } });
            return;
        }
        (*handler)(Call { form, response, fault, argument });
    } catch (const UnreadBodyRefusal& refusal) {
        // UnreadBodyRefusal derives from ApiError, so its catch must stay ahead of the general
        // one, which would otherwise take it and skip the lingering read.
        LingeringRefusal::answer(request, response, refusal, m_stop);
    } catch (const ApiError& error) {
        JsonAnswer::error(response, error);
    }
}

const MobileApi::Handler* MobileApi::handlerFor(const std::string& endpoint, std::string& argument) const
{
    // An exact name wins and leaves the argument empty, even for "getItems/" with nothing after
    // it.
    if (const auto exact = m_handlers.find(endpoint); exact != m_handlers.end()) {
        return &exact->second;
    }
    for (const auto& [prefix, handler] : m_handlers) {
        // For "getItems/AL", the key "getItems" lacks the slash and is passed over, while
        // "getItems/" matches and leaves "AL". Keys come in sorted order, so of two nested
        // prefixes the shorter would win.
        if (prefix.back() == '/' && endpoint.size() > prefix.size() && endpoint.rfind(prefix, 0) == 0) {
            argument = endpoint.substr(prefix.size());
            return &handler;
        }
    }
    return nullptr;
}

void MobileApi::registerHandlers()
{
    m_handlers["login"] = [this](const Call& call) {
        JsonAnswer::data(call.response,
            m_accounts.signIn(required(call.form, "username"), required(call.form, "password")));
    };
    m_handlers["uploadNotificationToken"] = [this](const Call& call) {
        const AccountIdentity account = m_accounts.authenticate(call.form.field("token"));
        m_accounts.setNotificationToken(account, call.form.field("notification_token").value_or(""));
        JsonAnswer::data(call.response, done);
    };
    m_handlers["getCountries"]
        = [](const Call& call) { JsonAnswer::data(call.response, CountryList::answer()); };
    m_handlers["upload/signUp"] = [this](const Call& call) {
        // An absent field compares unequal to any text, so it is refused as well.
        if (call.form.field("token") != m_options.signUpToken) {
            throw ApiError::tokenNotFound();
        }
        // With exceptions off, malformed JSON comes back as a discarded value; a parse exception
        // would get past answer(), which catches only ApiError.
        const nlohmann::json payload = nlohmann::json::parse(required(call.form, "data"), nullptr, false);
        if (payload.is_discarded()) {
            throw ApiError::invalidParams();
        }
        m_accounts.signUp(payload);
        JsonAnswer::data(call.response, done);
    };
    m_handlers["getVersion"] = [this](const Call& call) {
        JsonAnswer::data(call.response,
            { { "version", m_options.appVersion }, { "mandatory", m_options.mandatoryUpdate } });
    };
    m_handlers["recovery/password"] = [this](const Call& call) {
        m_accounts.requestPasswordRecovery(call.form.field("email").value_or(""));
        JsonAnswer::data(call.response, done);
    };
    m_handlers["change/password"] = [this](const Call& call) {
        const AccountIdentity account = m_accounts.authenticate(call.form.field("token"));
        m_accounts.changePassword(account, required(call.form, "username"), required(call.form, "pwd_new"));
        JsonAnswer::data(call.response, done);
    };
    m_handlers["delete/user"] = [this](const Call& call) {
        // The token is checked first, as the argument: if that throws, nothing is erased.
        m_accounts.erase(m_accounts.authenticate(call.form.field("token")));
        JsonAnswer::data(call.response, done);
    };
    m_handlers["getNews"] = [this](const Call& call) {
        // The returned identity is not needed; the call is there to throw for a bad token.
        m_accounts.authenticate(call.form.field("token"));
        JsonAnswer::data(call.response, m_news.answer(m_filesUrl));
    };
    m_handlers["getDocuments/"] = [this](const Call& call) {
        m_accounts.authenticate(call.form.field("token"));
        JsonAnswer::data(call.response, m_documents.answer(call.argument, m_filesUrl));
    };
    // Registered under both names: "getItems" passes an empty argument, "getItems/AL" passes "AL".
    const Handler items = [this](const Call& call) {
        m_accounts.authenticate(call.form.field("token"));
        JsonAnswer::shared(call.response, m_catalogue.answer(call.argument));
    };
    m_handlers["getItems"] = items;
    m_handlers["getItems/"] = items;
    // Looked up by the whole endpoint name, without prefix matching, so these must equal the
    // handler keys exactly.
    m_tokenFirstEndpoints = { "upload/wishlist", "upload-imagesWishlist" };
    m_handlers["upload/wishlist"] = [this](const Call& call) {
        // Admission keeps its account to itself, so the handler authenticates again to learn whose
        // upload this is.
        const AccountIdentity account = m_accounts.authenticate(call.form.field("token"));
        answerUploadResult(call.response, "uuids",
            m_uploads.receiveWishlists(account, required(call.form, "data"), acceptLimit(call.fault)));
    };
    m_handlers["upload-imagesWishlist"] = [this](const Call& call) {
        const AccountIdentity account = m_accounts.authenticate(call.form.field("token"));
        // The name comes from its own form field, not from the file part, and is checked before
        // the file.
        const std::string fileName = required(call.form, "file_name");
        const httplib::MultipartFormData* file = call.form.file("file");
        if (!file) {
            throw ApiError::missingFile();
        }
        answerUploadResult(call.response, "files_name",
            m_uploads.receiveArchive(account, fileName, file->content, acceptLimit(call.fault)));
    };
}

} // namespace portal
