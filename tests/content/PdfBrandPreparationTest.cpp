// The preparation of a brand catalogue, run as the PDF brand page runs it, against the reference
// portal over real HTTPS with a real store: which dialogs appear in which order, when the
// catalogue is downloaded again, what is written and stored, and how failures end it.

#include "content/PdfBrandPreparation.h"

#include "PortalProcess.h"
#include "RunTask.h"
#include "TestStore.h"
#include "content/PdfBrandPreparationView.h"
#include "core/AppContext.h"
#include "core/Md5.h"
#include "platform/SecureStore.h"
#include "repository/Repository.h"
#include "store/Box.h"
#include "store/ObjectStore.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

namespace {

// Records what the flow shows, as the page would show it; it can play the user closing the
// page when a given dialog opens.
class RecordingView : public PdfBrandPreparationView
{
public:
    // The event is recorded before the page closes, so the dialog that triggers the closing is
    // still the last one listed.
    void showProgress(const QString& messageKey) override
    {
        events << QStringLiteral("show ") + messageKey;
        shown = messageKey;
        if (messageKey == closePageOn)
            closed = true;
    }
    // Counts the calls and ignores the values, as the number of steps in a transfer is not fixed.
    void reportProgress(int, int) override { ++progressReports; }
    void reportItemsStored(qint64 done, qint64 total) override
    {
        // Prefixed with the dialog last shown, so a test also sees under which dialog the items
        // were stored.
        itemsStored << QStringLiteral("%1 %2/%3").arg(shown).arg(done).arg(total);
    }
    void closeProgress() override { events << QStringLiteral("close"); }
    void showError(const QString& text) override { events << QStringLiteral("error ") + text; }
    bool isClosed() const override { return closed; }

    QStringList events;
    // Message key of the dialog at which the user closes the page. Left empty it matches no
    // dialog, and the page stays open.
    QString closePageOn;
    bool closed = false;
    int progressReports = 0;
    // "dialog done/total" for each report of the items stored.
    QStringList itemsStored;
    QString shown;
};

// Each dialog is closed before the next one opens. Tests compare the whole list, so an extra or
// missing event fails them too.
const QStringList firstOpening { "show loadingDownloadItem", "close", "show loadingDownloadPdf", "close",
    "show loadingParsePdf", "close" };
// The item dialog appears even when the PDF is kept: the catalogue file is reused, but the items
// are asked for again and the file is parsed again.
const QStringList openingWithoutDownload { "show loadingDownloadItem", "close", "show loadingParsePdf",
    "close" };

} // namespace

class PdfBrandPreparationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the login needs a running portal and the settings that lead to it.
        // The session then serves all tests.
        QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
        m_settings = m_portal.clientSettings();
        runTask(m_repository.userRepository.login(m_portal.demoEmail(), m_portal.demoPassword()));
    }

    void init()
    {
        m_store = std::make_unique<TestStore>(m_repository.storeScope);
        // Makes the folder for the catalogue files. The test of odd extensions expects it and
        // "store" to be the only entries in the app directory.
        QVERIFY(QDir().mkpath(appContext().pathOf(QStringLiteral("brand"))));
        m_portal.clearFaults();
    }

    void cleanup()
    {
        // Removes a fault that a test set but did not use up, before the store is released for the
        // next init().
        m_portal.clearFaults();
        m_store.reset();
    }

    void firstOpeningDownloadsMarksAndStoresTheCatalogue()
    {
        const DocumentModel document = brandDocument();
        RecordingView view;
        // Kept as a variable, unlike in the other tests, because brandItems() is asked for after
        // the preparation has ended.
        PdfBrandPreparation preparation(m_repository, brandFolder(), view);
        const auto brand = runTask(preparation.prepare(document));

        QCOMPARE(view.events, firstOpening);
        QVERIFY(brand);
        QVERIFY(view.progressReports > 0);
        // The brand's items are fewer than a step of the store's writes: one report, of all.
        QVERIFY(preparation.brandItems());
        const qsizetype brandItems = qsizetype(preparation.brandItems()->items.size());
        // arg() replaces both %1 markers with the same number: 12 items would give
        // "loadingDownloadItem 12/12".
        QCOMPARE(
            view.itemsStored, QStringList { QStringLiteral("loadingDownloadItem %1/%1").arg(brandItems) });
        // The files are named after the MD5 of the title, so the characters of a title never reach
        // a path. The download is the name plus ".pdf", the parsed copy the name plus
        // "_parsed.pdf".
        const QString name = generateMd5(document.documentTitle);
        QCOMPARE(brand->name, name);
        QCOMPARE(brand->path, brandFile(name + QStringLiteral("_parsed.pdf")));
        QVERIFY(QFileInfo::exists(brandFile(name + QStringLiteral(".pdf"))));
        QVERIFY(QFileInfo::exists(brand->path));
        QVERIFY2(!brand->items.empty(), "the catalogue prints codes of the brand's items");

        const auto records = stored<DownloadedFileModel>();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records.front()->fileName, document.documentName);
        // The download record points to the untouched catalogue, while the brand's path points to
        // the parsed copy.
        QCOMPARE(records.front()->filePath, brandFile(name + QStringLiteral(".pdf")));
        const auto brands = stored<PdfBrandModel>();
        QCOMPARE(brands.size(), size_t(1));
        QCOMPARE(brands.front()->items.size(), brand->items.size());
    }

    void unchangedCatalogueIsParsedAgainWithoutDownloading()
    {
        const DocumentModel document = brandDocument();
        RecordingView first;
        QVERIFY(runTask(PdfBrandPreparation(m_repository, brandFolder(), first).prepare(document)));
        RecordingView second;
        QVERIFY(runTask(PdfBrandPreparation(m_repository, brandFolder(), second).prepare(document)));

        QCOMPARE(second.events, openingWithoutDownload);
        // One record of each kind after two openings: the second run replaces or keeps them and
        // does not add its own.
        QCOMPARE(stored<DownloadedFileModel>().size(), size_t(1));
        QCOMPARE(stored<PdfBrandModel>().size(), size_t(1));
    }

    void catalogueIsDownloadedAgain_data()
    {
        // The ending of the file to delete; an empty value means that the document is changed on
        // the server instead.
        QTest::addColumn<QString>("change");
        QTest::newRow("parsed copy deleted by hand") << QStringLiteral("_parsed.pdf");
        QTest::newRow("catalogue copy deleted by hand") << QStringLiteral(".pdf");
        QTest::newRow("document changed on the server") << QString();
    }

    void catalogueIsDownloadedAgain()
    {
        QFETCH(QString, change);
        DocumentModel document = brandDocument();
        RecordingView first;
        QVERIFY(runTask(PdfBrandPreparation(m_repository, brandFolder(), first).prepare(document)));

        if (change.isEmpty()) {
            m_portal.touchDocument(document.documentName);
            // The document has to be fetched again, because prepare() works with the model it is
            // handed and the earlier copy does not know of the change.
            document = brandDocument();
        } else {
            // Checked, because if nothing were removed the second run would be an ordinary
            // unchanged opening and the case would test nothing.
            QVERIFY(QFile::remove(brandFile(generateMd5(document.documentTitle) + change)));
        }
        RecordingView second;
        QVERIFY(runTask(PdfBrandPreparation(m_repository, brandFolder(), second).prepare(document)));

        QCOMPARE(second.events, firstOpening);
        QCOMPARE(stored<DownloadedFileModel>().size(), size_t(1));
    }

    void failedItemDownloadShowsTheErrorAndClosesItsDialog()
    {
        const DocumentModel document = brandDocument();
        // The brand code is part of the endpoint, so the fault hits the item download of this
        // brand.
        m_portal.injectFault({ { "endpoint", "getItems/" + document.documentBrandCode.toStdString() },
            { "status", 404 }, { "body", { { "error", "error.token_not_found" } } } });
        RecordingView view;
        QVERIFY(!runTask(PdfBrandPreparation(m_repository, brandFolder(), view).prepare(document)));

        // The error is shown while its dialog is still open, and the dialog closes afterwards. No
        // later dialog opens, so no catalogue is requested.
        QCOMPARE(view.events, QStringList({ "show loadingDownloadItem", "error Token not found", "close" }));
        QVERIFY(QDir(appContext().pathOf(QStringLiteral("brand"))).isEmpty());
        QVERIFY(stored<DownloadedFileModel>().empty());
    }

    void failedCatalogueDownloadKeepsNoFileAndNoRecord()
    {
        DocumentModel document = brandDocument();
        // Makes the URL point to nothing while the items still download, so the failure falls into
        // the second dialog.
        document.documentUrl += QStringLiteral(".missing");
        RecordingView view;
        QVERIFY(!runTask(PdfBrandPreparation(m_repository, brandFolder(), view).prepare(document)));

        QCOMPARE(view.events,
            QStringList({ "show loadingDownloadItem", "close", "show loadingDownloadPdf",
                "error Network error", "close" }));
        QVERIFY(QDir(appContext().pathOf(QStringLiteral("brand"))).isEmpty());
        QVERIFY(stored<DownloadedFileModel>().empty());
        QVERIFY(stored<PdfBrandModel>().empty());
    }

    void extensionThatCouldLeaveTheFolderReachesNoPath_data()
    {
        QTest::addColumn<QString>("extension");
        // Appended to a file name this would climb out: brand/name.pdf/../../escaped resolves to
        // "escaped" beside the brand folder.
        QTest::newRow("parent folder") << QStringLiteral("pdf/../../escaped");
        QTest::newRow("separator") << QStringLiteral("pdf/x");
        QTest::newRow("empty") << QString();
    }

    void extensionThatCouldLeaveTheFolderReachesNoPath()
    {
        QFETCH(QString, extension);
        DocumentModel document = brandDocument();
        document.documentExtension = extension;
        RecordingView view;
        QVERIFY(!runTask(PdfBrandPreparation(m_repository, brandFolder(), view).prepare(document)));

        // The error comes after the item dialog has closed and no PDF dialog opens, unlike a
        // failed transfer: the extension is refused before the download starts.
        QCOMPARE(view.events, QStringList({ "show loadingDownloadItem", "close", "error Network error" }));
        // Looks at the folder above "brand" as well, where the first row's path would end up. The
        // entries come sorted by name.
        QCOMPARE(QDir(appContext().directoryPath).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList({ "brand", "store" }));
        QVERIFY(QDir(appContext().pathOf(QStringLiteral("brand"))).isEmpty());
    }

    void closingThePageEndsThePreparationQuietly_data()
    {
        QTest::addColumn<QString>("closedDuring");
        // Each list ends with the dialog during which the page closed: neither "close" nor "error"
        // may follow, as there is no page left to show them.
        QTest::addColumn<QStringList>("events");
        QTest::newRow("item download")
            << QStringLiteral("loadingDownloadItem") << QStringList { "show loadingDownloadItem" };
        QTest::newRow("catalogue download")
            << QStringLiteral("loadingDownloadPdf")
            << QStringList { "show loadingDownloadItem", "close", "show loadingDownloadPdf" };
        QTest::newRow("parse") << QStringLiteral("loadingParsePdf")
                               << QStringList { "show loadingDownloadItem", "close",
                                      "show loadingDownloadPdf", "close", "show loadingParsePdf" };
    }

    void closingThePageEndsThePreparationQuietly()
    {
        QFETCH(QString, closedDuring);
        QFETCH(QStringList, events);
        RecordingView view;
        view.closePageOn = closedDuring;
        QVERIFY(!runTask(PdfBrandPreparation(m_repository, brandFolder(), view).prepare(brandDocument())));

        QCOMPARE(view.events, events);
        // Holds for the parse row too, where the download is already complete: a parse that the
        // closing interrupts stores no brand.
        QVERIFY(stored<PdfBrandModel>().empty());
    }

private:
    // The first brand catalogue the portal offers whose prefix is not empty.
    DocumentModel brandDocument()
    {
        for (const auto& document :
            runTask(m_repository.documentRepository.getDocuments(QStringLiteral("brand")))) {
            // Returns a copy, because the list belongs to the loop and is gone when the function
            // returns.
            if (!document->documentBrandPrefix.isEmpty())
                return *document;
        }
        // Ends the whole run, since no test can work without such a document. qFatal() does not
        // return, so no value is needed after it.
        qFatal("the portal offers no brand catalogue with a prefix");
    }

    template <typename Entity> std::vector<std::shared_ptr<Entity>> stored() const
    {
        // Reads the records straight from the store, so the checks do not depend on what the
        // preparation returned.
        return (*m_store)->box<Entity>().getAll();
    }

    static QString brandFile(const QString& fileName)
    {
        return appContext().pathOf(QStringLiteral("brand")) + QLatin1Char('/') + fileName;
    }

    static QString brandFolder() { return appContext().pathOf(QStringLiteral("brand")); }

    PortalProcess m_portal;
    // Declared before m_repository, whose initializer uses it. It is still default at that point;
    // initTestCase() fills it in once the portal runs.
    BuildSettings m_settings;
    // The secure store gets a random name, so a run does not meet entries left by another one.
    Repository m_repository { m_settings,
        std::make_shared<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString()),
        QString() };
    // Declared last and therefore destroyed first, ahead of the repository whose storeScope it was
    // built on.
    std::unique_ptr<TestStore> m_store;
};

// Unlike QTEST_GUILESS_MAIN, this creates a GUI application when the test is built with Qt's GUI
// module.
QTEST_MAIN(PdfBrandPreparationTest)
#include "PdfBrandPreparationTest.moc"
