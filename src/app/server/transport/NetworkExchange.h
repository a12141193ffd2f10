#pragma once

#include "server/transport/AnswerLimits.h"
#include "server/transport/HttpAnswer.h"

#include <QCoroTask>
#include <QNetworkRequest>
#include <QPointer>
#include <chrono>
#include <memory>
#include <optional>

struct BuildSettings;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;

// One request on a QNetworkAccessManager of its own, so that requests share no connection and no
// TLS session. Redirects are followed only within the origin of the request (scheme, host and
// port): a redirect elsewhere would carry the form fields, the token or the password to another
// server, so it ends the request as a RedirectRefusedError. The manager belongs to the application until its
// reply has finished, even when the caller stopped waiting earlier: a request that ran out of time keeps
// running and its late answer is dropped.
class NetworkExchange
{
public:
    // Trusts what `settings` trusts (TlsTrust.h).
    NetworkExchange(const QString& address, const BuildSettings& settings);
    ~NetworkExchange();
    NetworkExchange(const NetworkExchange&) = delete;
    NetworkExchange& operator=(const NetworkExchange&) = delete;

    // The request to send, with the client's TLS trust already applied.
    QNetworkRequest& request() { return m_request; }

    QNetworkReply* get();
    QNetworkReply* head();
    QNetworkReply* post(const QByteArray& body);
    // The reply takes ownership of `body`.
    QNetworkReply* post(QHttpMultiPart* body);

    // Stops the reply as soon as its body passes `limits.maxBytes` (announced or received, as
    // decoded); answer() then raises AnswerFormatError. Call right after the request is sent.
    void limitAnswer(AnswerLimits limits);

    // Waits until the reply has finished; throws HttpTimeoutError when `limit` runs out first.
    QCoro::Task<> finishWithin(std::chrono::milliseconds limit);
    // Waits until the reply has finished, however long that takes while bytes flow; throws
    // HttpTimeoutError when nothing was received or sent for `limit`.
    QCoro::Task<> finishUnlessStalledFor(std::chrono::milliseconds limit);

    // The answer of the finished reply, with `body` as what it carried. Throws HttpRequestError:
    // without an answer when no answer came or announced two different lengths, with it for a
    // status outside 200 to 299;
    // RedirectRefusedError for a redirect to another origin; AnswerFormatError for a body beyond
    // the limit of limitAnswer().
    HttpAnswer answer(const QByteArray& body) const;
    // The same, with the body decoded on a worker thread: a large JSON answer (a catalogue of a
    // million items) takes longer than a frame to parse.
    QCoro::Task<HttpAnswer> answerDecodedOnWorker(QByteArray body) const;

    // For the finished reply: what failed below the HTTP level (connection, TLS, a broken or
    // cancelled transfer, an answer cut short of its announced length), with the address shown as
    // displayAddress() shows it; none otherwise.
    std::optional<QString> transportFailure() const;

    // The address as messages show it: without query or user information, which may hold secrets.
    QString displayAddress() const { return displayAddress(m_request.url()); }
    static QString displayAddress(const QUrl& address);

private:
    QNetworkReply* track(QNetworkReply* reply);
    // The status of an answer that came; throws HttpRequestError when none came.
    int answeredStatus() const;
    // The answer when its status is a success; throws HttpRequestError with it otherwise.
    HttpAnswer checked(HttpAnswer answer) const;

    QNetworkRequest m_request;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    // Set by the reply's signals, which may outlive the exchange.
    std::shared_ptr<bool> m_oversized = std::make_shared<bool>(false);
    qint64 m_maxBytes = 0;
};
