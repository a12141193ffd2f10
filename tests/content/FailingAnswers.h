#pragma once

#include <QMetaType>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// The ways a download can fail before anything is stored, as portal faults with the error each must
// raise. The faults play until cleared (the transport retries a dropped connection by itself). A
// download test adds the rows for its endpoint and plays them:
//
//     void failedDownloadKeepsStore_data() { FailingAnswers::addRows("getNews", validNewsObject); }
//     ...
//     QFETCH(nlohmann::json, fault);
//     QFETCH(FailingAnswers::Error, error);
//     portal.injectFault(fault);
//     FailingAnswers::verifyRaises(error, [&] { runTask(...); });
class FailingAnswers
{
public:
    enum class Error {
        Transport, // the transport's HttpRequestError
        Status, // RequestError: a success status other than 200
        Format, // AnswerFormatError: the answer does not have the expected shape
    };

    // Adds the columns "fault" (nlohmann::json) and "error" and one row per failure. `element` is
    // one valid element of the answer's "data" array; `brokenElement` the same with a required
    // member missing.
    static void addRows(
        const std::string& endpoint, const nlohmann::json& element, const nlohmann::json& brokenElement);

    // A fault that answers `status` with the JSON `body` on `endpoint`.
    static nlohmann::json answer(const std::string& endpoint, int status, nlohmann::json body);

    // Runs the call and fails the test unless it raises the given error.
    static void verifyRaises(Error error, const std::function<void()>& call);
    // Fails the test unless `failure` (a provider's answered failure) is the given error.
    static void verifyFailure(Error error, const std::exception_ptr& failure);
};

Q_DECLARE_METATYPE(FailingAnswers::Error)
Q_DECLARE_METATYPE(nlohmann::json)
