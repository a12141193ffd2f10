// The texts a page shows for every kind of failure, and the table of server error codes.

#include "server/ErrorManagement.h"

#include "core/AnswerFormatError.h"
#include "server/transport/HttpRequestError.h"
#include "server/transport/HttpTimeoutError.h"
#include "server/transport/RequestError.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// What make() turns into an exception; the comments name the type or what is special about it.
enum class Failure {
    AnswerWithStatus, // the transport's request error carrying the answer
    NoAnswer, // the transport's request error without an answer
    UnexpectedSuccessStatus, // RequestError
    TimeOut,
    AnswerFormat,
    OtherStdError, // its text is the body column
    NotStdException,
    None,
};

// Builds the exception without throwing it. Only AnswerWithStatus uses the status, content type
// and body together; OtherStdError takes its text from the body, and the remaining kinds ignore
// these three columns.
std::exception_ptr make(Failure failure, int status, const QByteArray& contentType, const QByteArray& body)
{
    const QString address = QStringLiteral("https://127.0.0.1/mobile/login");
    // There is no default case, so a compiler can warn when a new kind of failure is added without
    // its own exception.
    switch (failure) {
    case Failure::AnswerWithStatus:
        return std::make_exception_ptr(
            HttpRequestError(address, HttpAnswer::decode(status, contentType, body)));
    case Failure::NoAnswer:
        return std::make_exception_ptr(HttpRequestError(address, QStringLiteral("Connection refused")));
    case Failure::UnexpectedSuccessStatus:
        return std::make_exception_ptr(RequestError());
    case Failure::TimeOut:
        return std::make_exception_ptr(HttpTimeoutError(address, 60s));
    case Failure::AnswerFormat:
        return std::make_exception_ptr(AnswerFormatError("The member \"data\" is missing"));
    case Failure::OtherStdError:
        return std::make_exception_ptr(std::runtime_error(body.toStdString()));
    case Failure::NotStdException:
        // An int does not match a handler for std::exception, so this reaches the code for foreign
        // types.
        return std::make_exception_ptr(42);
    case Failure::None:
        // A null exception_ptr, which must not be rethrown: the function under test has to notice
        // it first.
        return {};
    }
    return {};
}

} // namespace

// Lets QTest hold a Failure in a data column. The macro specialises a Qt template and so stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)

class ErrorManagementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTextForFailure_data();
    void showsTextForFailure();
    void transcodesServerCodes_data();
    void transcodesServerCodes();
};

// Three outcomes are expected: the text of a known code, the general "Network error", or an empty
// text, which means the page has nothing to show. Statuses 400, 403, 404 and 429 appear with codes
// that are looked up; 401, 405 and 502 give the empty text.
void ErrorManagementTest::showsTextForFailure_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");

    const QByteArray json("application/json");
    const auto answer = Failure::AnswerWithStatus;
    QTest::newRow("404 error code") << answer << 404 << json
                                    << QByteArray(R"({"error":"error.user_not_found"})")
                                    << QStringLiteral("User not found");
    // Without an "error" member the code is taken from "message".
    QTest::newRow("404 message only")
        << answer << 404 << json << QByteArray(R"({"message":"invalid_params"})")
        << QStringLiteral("Invalid parameters");
    // Both members hold known codes with different texts, so the result shows which of them was
    // used.
    QTest::newRow("404 both, error wins")
        << answer << 404 << json
        << QByteArray(R"({"message":"invalid_params","error":"error.user_not_found"})")
        << QStringLiteral("User not found");
    // A null "error" counts as absent and does not block the fallback to "message".
    QTest::newRow("400 null error, message used")
        << answer << 400 << json << QByteArray(R"({"error":null,"message":"invalid_type"})")
        << QStringLiteral("Invalid type");
    QTest::newRow("403 code") << answer << 403 << json << QByteArray(R"({"error":"error.user_disabled"})")
                              << QStringLiteral("User disabled");
    QTest::newRow("429 sign-in locked")
        << answer << 429 << json << QByteArray(R"({"error":"error.too_many_attempts"})")
        << QStringLiteral("Too many attempts: try again later");
    // The status is one whose codes are looked up, but the code itself is not in the table.
    QTest::newRow("403 unknown code") << answer << 403 << json << QByteArray(R"({"error":"error.other"})")
                                      << QStringLiteral("Network error");
    // Codes are compared with regard to case: the lower-case spelling in the first row finds its
    // text.
    QTest::newRow("404 code in another case")
        << answer << 404 << json << QByteArray(R"({"error":"ERROR.USER_NOT_FOUND"})")
        << QStringLiteral("Network error");
    // The body is exactly a known code, yet it is not used because the answer is not JSON.
    QTest::newRow("400 plain text") << answer << 400 << QByteArray("text/plain")
                                    << QByteArray("error.user_not_found") << QStringLiteral("Network error");
    // Valid JSON with a known code inside, but not an object, so there is no member to look up. It
    // must end in the general text and not in an exception from the JSON library.
    QTest::newRow("400 JSON array") << answer << 400 << json << QByteArray(R"(["error.user_not_found"])")
                                    << QStringLiteral("Network error");
    QTest::newRow("400 object without code")
        << answer << 400 << json << QByteArray(R"({"data":1})") << QStringLiteral("Network error");
    // A number in place of the code must be passed over without a type error.
    QTest::newRow("400 code that is no text")
        << answer << 400 << json << QByteArray(R"({"error":5})") << QStringLiteral("Network error");
    // Announced as JSON, but an empty body does not parse.
    QTest::newRow("400 empty body") << answer << 400 << json << QByteArray()
                                    << QStringLiteral("Network error");
    // The same body gives "User not found" with a 404, so here it is the status that rules the
    // code out.
    QTest::newRow("500 with a known code")
        << answer << 500 << json << QByteArray(R"({"error":"error.user_not_found"})")
        << QStringLiteral("Network error");
    // The body would have a text under a 404; a 401 stays silent whatever code it carries.
    QTest::newRow("401") << answer << 401 << json << QByteArray(R"({"error":"error.user_not_found"})")
                         << QString();
    QTest::newRow("405") << answer << 405 << json << QByteArray() << QString();
    // Unlike the 500 above, this server error shows nothing.
    QTest::newRow("502") << answer << 502 << QByteArray("text/html") << QByteArray("<html/>") << QString();
    // The same exception type as for an answer with a status, but without an answer inside: this
    // too shows nothing, whereas the time-out below has a text.
    QTest::newRow("no answer") << Failure::NoAnswer << 0 << QByteArray() << QByteArray() << QString();
    // RequestError is built without arguments, so the status is left at 0 and only the row's name
    // mentions 201.
    QTest::newRow("201 to a repository") << Failure::UnexpectedSuccessStatus << 0 << QByteArray()
                                         << QByteArray() << QStringLiteral("Network error");
    QTest::newRow("time-out") << Failure::TimeOut << 0 << QByteArray() << QByteArray()
                              << QStringLiteral("Network error");
    QTest::newRow("answer of the wrong shape")
        << Failure::AnswerFormat << 0 << QByteArray() << QByteArray() << QStringLiteral("Network error");
    QTest::newRow("other error") << Failure::OtherStdError << 0 << QByteArray() << QByteArray("disk full")
                                 << QStringLiteral("Network error");
    // The text of an ordinary exception also goes through the code table: "error.email_empty"
    // becomes "Email empty", while "disk full" in the row before is unknown and gives the general
    // text.
    QTest::newRow("other error whose text is a code")
        << Failure::OtherStdError << 0 << QByteArray() << QByteArray("error.email_empty")
        << QStringLiteral("Email empty");
    QTest::newRow("not a std::exception")
        << Failure::NotStdException << 0 << QByteArray() << QByteArray() << QStringLiteral("Network error");
    // A null pointer means that nothing failed, so no text may appear.
    QTest::newRow("no error at all") << Failure::None << 0 << QByteArray() << QByteArray() << QString();
}

void ErrorManagementTest::showsTextForFailure()
{
    QFETCH(Failure, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);

    // make() only wraps the failure; unwrapping it and choosing the text are left to
    // errorManagement().
    QCOMPARE(errorManagement(make(failure, status, contentType, body)), shown);
}

// Tests the table directly, without an exception or a status around the code.
void ErrorManagementTest::transcodesServerCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");

    // Several codes may share one text. The last four rows are not codes and fall back to the
    // general text: the match is exact, so a leading space or "wishlistrow" for "wishlistRow" is
    // enough to miss.
    const QList<std::pair<const char*, const char*>> table {
        { "error.missing_token_parameter", "Token not found" },
        { "error.token_not_found", "Token not found" },
        { "error.ldap_user_password_not_found", "Server LDAP not found" },
        { "error.user_not_found", "User not found" },
        { "error.sync_user_not_found", "User not found" },
        { "invalid_params", "Invalid parameters" },
        { "invalid_type", "Invalid type" },
        { "error.file_not_found", "File not found" },
        { "error.missing_file", "Missing file" },
        { "error.wishlist_not_found", "Wishlist not found" },
        { "error.wishlistRow_not_found", "Wishlist row not found" },
        { "error.email_not_found", "Email not found" },
        { "error.email_already_exists", "Email already exists" },
        { "error.email_empty", "Email empty" },
        { "error.user_disabled", "User disabled" },
        { "error.too_many_attempts", "Too many attempts: try again later" },
        { "", "Network error" },
        { " error.user_not_found", "Network error" },
        { "error.wishlistrow_not_found", "Network error" },
        { "Network error", "Network error" },
    };
    // The code doubles as the row's name, so a failure names the code at once; the empty one gets
    // a visible name instead.
    for (const auto& [code, shown] : table)
        QTest::newRow(*code ? code : "(empty)") << QString::fromLatin1(code) << QString::fromLatin1(shown);
}

void ErrorManagementTest::transcodesServerCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);

    QCOMPARE(transcodingErrorOstrel(code), shown);
}

// Runs without a GUI application. The class has its Q_OBJECT in a .cpp file, so the moc output is
// included after it.
QTEST_GUILESS_MAIN(ErrorManagementTest)
#include "ErrorManagementTest.moc"
