// Faults played by the reference portal on request of the admin interface: delays, chosen statuses
// and bodies, malformed bodies, dropped connections, partly or wholly refused uploads.

#include "SignedInPortal.h"
#include "TestWishlists.h"

#include <QElapsedTimer>
#include <QTest>

// Each test first registers a fault through the admin interface, then sends ordinary requests and
// checks how they are affected. Faults and uploads live in the one portal process shared by all
// tests, so every test depends on the state being cleared after the one before it.
class PortalFaultTest : public QObject
{
    Q_OBJECT

private:
    SignedInPortal m_session { 50 };
    // Bound to the portal inside m_session, so it must stay declared after it: members are
    // initialised in declaration order.
    PortalProcess& m_portal = m_session.portal();

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_session.start(), qPrintable(m_session.errorString())); }

    // Qt Test calls this after each test function and after each data row, also when a check
    // failed. A fault without a times limit would otherwise still be active in the next test.
    void cleanup()
    {
        m_portal.clearFaults();
        m_portal.clearUploads();
    }

    void delayedAnswerArrivesLate()
    {
        // The fault is registered before the timer starts, so the time spent on the admin request
        // does not count towards the 1500 ms.
        m_portal.injectFault({ { "endpoint", "getVersion" }, { "delayMs", 1500 } });
        QElapsedTimer timer;
        timer.start();
        const PortalAnswer answer = m_session.client().post("getVersion");
        // Only a lower bound is checked, so a slow machine cannot make the test fail.
        QVERIFY2(timer.elapsed() >= 1500, "the answer waited for the delay");
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.json()["data"]["version"].is_string());
    }

    // Each row pairs a fault, written as JSON text, with the answer it must produce. A body given
    // as an object is expected back as compact JSON with a JSON content type, and a body given as
    // a string as the bare text with a plain text type.
    void chosenStatusAndBody_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("body");

        QTest::newRow("JSON error code")
            << R"({"endpoint":"login","status":404,"body":{"error":"error.user_not_found"}})" << 404
            << "application/json"
            << R"({"error":"error.user_not_found"})";
        QTest::newRow("message member")
            << R"({"endpoint":"login","status":400,"body":{"message":"invalid_params"}})" << 400
            << "application/json"
            << R"({"message":"invalid_params"})";
        QTest::newRow("plain text") << R"({"endpoint":"login","status":400,"body":"Bad request"})" << 400
                                    << "text/plain"
                                    << "Bad request";
        QTest::newRow("server error without body") << R"({"endpoint":"login","status":500})" << 500 << ""
                                                   << "";
        QTest::newRow("success that is not 200")
            << R"({"endpoint":"login","status":201,"body":{"data":{}}})" << 201 << "application/json"
            << R"({"data":{}})";
        // The star stands for all endpoints; the test posts to login, which it must therefore
        // cover too.
        QTest::newRow("every endpoint")
            << R"({"endpoint":"*","status":502,"body":"gateway"})" << 502 << "text/plain"
            << "gateway";
    }

    void chosenStatusAndBody()
    {
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, contentType);
        QFETCH(QString, body);
        m_portal.injectFault(nlohmann::json::parse(fault.toStdString()));
        // The demo account's own credentials are sent, so a 400 or 404 here comes from the fault
        // and not from a mistaken sign-in.
        const PortalAnswer answer = m_session.client().post("login",
            { { "username", m_portal.demoEmail().toStdString() },
                { "password", m_portal.demoPassword().toStdString() } });
        QCOMPARE(answer.status, status);
        // Compared as a prefix, so parameters such as a charset may follow the type.
        QVERIFY2(
            QString::fromStdString(answer.contentType).startsWith(contentType), answer.contentType.c_str());
        QCOMPARE(QString::fromStdString(answer.body), body);
    }

    void malformedBodyDeclaresJson()
    {
        m_portal.injectFault({ { "endpoint", "getNews" }, { "malformedBody", true } });
        const PortalAnswer answer = m_session.post("getNews");
        QCOMPARE(answer.status, 200);
        // find must return 0, that is, the type must stand at the very start of the header value.
        QVERIFY(answer.contentType.find("application/json") == 0);
        // The status and the type announce a normal JSON answer, so only parsing the body reveals
        // the fault.
        QVERIFY2(nlohmann::json::parse(answer.body, nullptr, false).is_discarded(), "the body is not JSON");
    }

    void closedConnectionGivesNoAnswer()
    {
        m_portal.injectFault({ { "endpoint", "getItems" }, { "closeConnection", true } });
        const PortalAnswer answer = m_session.post("getItems");
        QVERIFY2(!answer.received, "no HTTP answer at all");
        // A second request to another endpoint shows that the portal is still running and that
        // only the named endpoint was cut off.
        QCOMPARE(m_session.client().post("getVersion").status, 200);
    }

    void limitedFaultPlaysOnlyItsTimes()
    {
        // With times set to 1 the first request uses up the fault: the answers are 500 and then
        // 200, and the fault is gone from the admin list without being cleared.
        m_portal.injectFault({ { "endpoint", "getVersion" }, { "status", 500 }, { "times", 1 } });
        QCOMPARE(m_session.client().post("getVersion").status, 500);
        QCOMPARE(m_session.client().post("getVersion").status, 200);
        QVERIFY(m_portal.adminGet(QStringLiteral("/faults")).empty());
    }

    void wishlistUploadAcceptsOnlySome()
    {
        // With a limit of 1, only the first of the three wishlists sent is accepted. The answer is
        // still 200, so the client can learn what was refused only from the uuids that are
        // missing. The portal must also have stored just that one.
        m_portal.injectFault({ { "endpoint", "upload/wishlist" }, { "acceptLimit", 1 } });
        const nlohmann::ordered_json sent = { TestWishlists::wishlist("11111111-2222-4333-8444-555555555555"),
            TestWishlists::wishlist("66666666-7777-4888-9999-aaaaaaaaaaaa"),
            TestWishlists::wishlist("bbbbbbbb-cccc-4ddd-8eee-ffffffffffff") };
        const PortalAnswer answer = m_session.post("upload/wishlist", { { "data", sent.dump() } });
        QCOMPARE(answer.status, 200);
        const nlohmann::json uuids = answer.json()["uuids"];
        QCOMPARE(uuids.size(), std::size_t(1));
        QCOMPARE(jsonText(uuids[0]), QStringLiteral("11111111-2222-4333-8444-555555555555"));
        QCOMPARE(m_portal.uploadedWishlists().size(), std::size_t(1));
    }

    void archiveUploadRefusesEveryName()
    {
        // A limit of 0 refuses every file, yet the request itself succeeds: status 200 with an
        // empty list of names.
        m_portal.injectFault({ { "endpoint", "upload-imagesWishlist" }, { "acceptLimit", 0 } });
        const std::string archive
            = TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", "one" } });
        const PortalAnswer answer = m_session.client().postMultipart("upload-imagesWishlist",
            { { "token", m_session.token(), "", "" },
                { "file_name", "5d1e0c9b-7a6f-4e3d-9c2b-1a0f9e8d7c6b", "", "" },
                { "file", archive, "wishlistImages.zip", "application/zip" } });
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.json()["files_name"].empty());
        // Index 0 is this test's archive because cleanup empties the uploads after each test. Its
        // single picture must be recorded as refused.
        QCOMPARE(m_portal.uploadedArchives()[0]["refused"].size(), std::size_t(1));
    }

    void faultsCanBeClearedOneByOne()
    {
        m_portal.injectFault({ { "endpoint", "getVersion" }, { "status", 500 } });
        m_portal.injectFault({ { "endpoint", "getCountries" }, { "status", 500 } });
        // Deleting by endpoint name must leave the other fault in place, which the 500 from
        // getCountries confirms.
        m_portal.adminDelete(QStringLiteral("/faults/getVersion"));
        QCOMPARE(m_session.client().post("getVersion").status, 200);
        QCOMPARE(m_session.client().post("getCountries").status, 500);
    }

    // Each row breaks one rule of a fault description. Several members are valid only in pairs,
    // such as a trickle size with its pause, or a stall position with its duration, and some apply
    // to endpoints but not to files.
    void badFaultsAreRefused_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no endpoint") << R"({"status":500})";
        QTest::newRow("status out of range") << R"({"endpoint":"login","status":1000})";
        QTest::newRow("negative delay") << R"({"endpoint":"login","delayMs":-5})";
        QTest::newRow("body without status") << R"({"endpoint":"login","body":"x"})";
        QTest::newRow("flag that is not a boolean") << R"({"endpoint":"login","closeConnection":"yes"})";
        QTest::newRow("endpoint and file at once")
            << R"({"endpoint":"login","file":"media/maintenance-guide.pdf","status":500})";
        QTest::newRow("file that is not a text") << R"({"file":7,"status":500})";
        QTest::newRow("trickle without its pause") << R"({"file":"*","trickleBytes":512})";
        QTest::newRow("pause without its trickle") << R"({"endpoint":"getItems","tricklePauseMs":20})";
        // Zero is refused as well as a missing value: pieces of no bytes would never finish a
        // body.
        QTest::newRow("trickle of no bytes") << R"({"file":"*","trickleBytes":0,"tricklePauseMs":20})";
        QTest::newRow("stall without its time") << R"({"file":"*","stallAfterBytes":100})";
        QTest::newRow("stall of no time") << R"({"file":"*","stallAfterBytes":100,"stallMs":0})";
        QTest::newRow("accept limit for a file") << R"({"file":"*","acceptLimit":1})";
        QTest::newRow("malformed body for a file") << R"({"file":"*","malformedBody":true})";
    }

    void badFaultsAreRefused()
    {
        QFETCH(QString, fault);
        // A refusal by the portal has to surface as a std::runtime_error from injectFault;
        // returning normally, or throwing another type, fails the row.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, m_portal.injectFault(nlohmann::json::parse(fault.toStdString())));
        // A refused fault must leave no trace in the list, not even its valid members.
        QVERIFY(m_portal.adminGet(QStringLiteral("/faults")).empty());
    }
};

QTEST_GUILESS_MAIN(PortalFaultTest)

#include "PortalFaultTest.moc"
