// The photo step of a checkout against the reference portal over real HTTPS, with a real store
// and real JPEG files: which photos are archived and how, which are confirmed and deleted, and
// that no name the server sends can delete anything else.

#include "FailingAnswers.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "StoredWishlists.h"
#include "TestStore.h"
#include "content/DocumentProvider.h"
#include "core/AppContext.h"
#include "core/LocalFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUuid>
#include <memory>
#include <zip.h>

namespace {

// What the tests compare for one file of an archive. The bytes are the unpacked content, so they
// can be set against the photo on disk.
struct ArchiveEntry
{
    QString name;
    quint16 compression = 0;
    QDateTime modified;
    QByteArray bytes;
};

// Reads an archive back with libzip; an empty list for an archive without entries, and a failed
// test for bytes that are no archive.
QList<ArchiveEntry> readArchive(const QByteArray& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads straight from these bytes without
    // copying them, so they have to stay alive until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    // ZIP_CHECKCONS makes opening fail on an archive whose headers contradict each other, so a
    // damaged one is not read as if it were fine.
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // An archive that opens takes over the source and frees it later. After a failed open the
        // source still belongs to the caller and has to be freed here.
        zip_source_free(source);
        throw std::runtime_error("not a ZIP archive");
    }
    QList<ArchiveEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        // Sized from the unpacked length in the entry's record, so the whole file fits in one
        // read.
        QByteArray content(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        entries.append({ QString::fromUtf8(stat.name), stat.comp_method,
            QDateTime::fromSecsSinceEpoch(stat.mtime), content });
    }
    // Closes the archive without writing anything back, which is enough for one opened for
    // reading. The content was copied into the entries beforehand.
    zip_discard(archive);
    return entries;
}

// A file that cannot be opened gives empty bytes and no error, so callers tell a missing file by
// the comparison that follows.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Worked out on each call and not kept, because init() changes the folder that the path starts
// from.
QString archivePath()
{
    return appContext().pathOf(QStringLiteral("zip/wishlistImages.zip"));
}

// Not the opposite of photoFilesGone: when just one of the photo and its thumbnail is left, both
// functions return false, so a half-finished deletion fails either check.
bool photoFilesExist(const QString& photoName)
{
    return QFile::exists(StoredWishlists::photoPath(photoName))
        && QFile::exists(StoredWishlists::thumbnailPath(photoName));
}

bool photoFilesGone(const QString& photoName)
{
    return !QFile::exists(StoredWishlists::photoPath(photoName))
        && !QFile::exists(StoredWishlists::thumbnailPath(photoName));
}

} // namespace

class WishlistPhotoUploadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pendingPhotosOfSyncedWishlistsAreListed();
    void archiveHoldsPendingPhotosAtItsRoot();
    void confirmedPhotosAreMarkedAndDeleted();
    void onlyConfirmedPhotosAreDeleted();
    void nothingPendingWritesNoArchive();
    void everyPhotoMissingGivesEmptyArchive();
    void refusedArchiveKeepsEverything_data();
    void refusedArchiveKeepsEverything();
    void unsafeConfirmedNamesDeleteNothing_data();
    void unsafeConfirmedNamesDeleteNothing();
    void confirmedNamesOutsideTheArchiveDeleteNothing();
    void failedDeletionRaisesAfterEarlierConfirmations();

private:
    DocumentProvider provider();
    bool zipWishlistImages();
    void uploadWishlistImageZip();
    void answerUpload(const nlohmann::json& body);

    // One client with its portal serves all the tests, while the store is made anew for each of
    // them.
    SignedInClient m_client;
    std::unique_ptr<TestStore> m_store;
    // A synced wishlist with photos p[0] (pending) and p[1] (confirmed before) in one row and p[2]
    // (pending) in a second row, and an unsynced wishlist with the pending photo p[3].
    QStringList m_photos;
};

void WishlistPhotoUploadTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

void WishlistPhotoUploadTest::init()
{
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
    // Photos, thumbnails and the archive live under a folder named with accented letters, as a
    // user's own folder may be: libzip must be handed every path in UTF-8.
    appContext().directoryPath += QStringLiteral("/Documenti di Érica");
    StoredWishlists::createFolders();
    const auto synced = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Synced"), true, true);
    // The flags say for each photo whether it was confirmed before, so this row gives a pending
    // photo at index 0 and a confirmed one at index 1.
    m_photos = StoredWishlists::addCustomRow(m_client.storeScope, synced, { false, true });
    m_photos += StoredWishlists::addCustomRow(m_client.storeScope, synced, { false });
    const auto unsynced = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Not synced"), true);
    // Index 3 is pending like 0 and 2, but its wishlist is not synced. It is the photo that must
    // stay out of the archive.
    m_photos += StoredWishlists::addCustomRow(m_client.storeScope, unsynced, { false });
}

void WishlistPhotoUploadTest::cleanup()
{
    m_store.reset();
}

// Makes a new provider on each call, so zipping and uploading share no provider object. The upload
// has to find what it needs on disk, in the store or through the client.
DocumentProvider WishlistPhotoUploadTest::provider()
{
    return { m_client.httpClient, m_client.documentRepository(), m_client.documentDatabaseRepository };
}

// Runs the step to its end and returns its answer: true when an archive was written, even one
// without entries, and false when no photo was pending.
bool WishlistPhotoUploadTest::zipWishlistImages()
{
    return runTask(provider().zipWishlistImages());
}

void WishlistPhotoUploadTest::uploadWishlistImageZip()
{
    runTask(provider().uploadWishlistImageZip());
}

// Replaces the portal's own answer with a chosen body under status 200, so a test can confirm
// names that have nothing to do with the archive sent.
void WishlistPhotoUploadTest::answerUpload(const nlohmann::json& body)
{
    m_client.portal().injectFault(FailingAnswers::answer("upload-imagesWishlist", 200, body));
}

void WishlistPhotoUploadTest::pendingPhotosOfSyncedWishlistsAreListed()
{
    const auto all = m_client.documentDatabaseRepository.getWishlistUpload();

    const QStringList files
        = DocumentProvider::wishlistImagesList(all, m_client.documentRepository().photoFiles());

    // Photo 1 is left out because it was confirmed before. Photo 3 is in the list although its
    // wishlist is not synced, so this list looks at the photo alone; the archive tests show that
    // zipping leaves photo 3 out.
    QCOMPARE(files,
        QStringList({ StoredWishlists::photoPath(m_photos[0]), StoredWishlists::photoPath(m_photos[2]),
            StoredWishlists::photoPath(m_photos[3]) }));
    QVERIFY(DocumentProvider::wishlistImagesList({}, m_client.documentRepository().photoFiles()).isEmpty());
}

void WishlistPhotoUploadTest::archiveHoldsPendingPhotosAtItsRoot()
{
    QVERIFY(zipWishlistImages());

    const QList<ArchiveEntry> entries = readArchive(contentOf(archivePath()));
    QCOMPARE(entries.size(), 2);
    for (int index = 0; index < 2; ++index) {
        // Maps the two entries to photos 0 and 2, as photo 1 lies between them and is not
        // archived.
        const QString photo = m_photos[index == 0 ? 0 : 2];
        const ArchiveEntry& entry = entries[index];
        // The plain file name without a folder shows that the entry lies at the root of the
        // archive.
        QCOMPARE(entry.name, photo + QStringLiteral(".jpg"));
        QCOMPARE(entry.compression, quint16(ZIP_CM_DEFLATE));
        QCOMPARE(entry.bytes, contentOf(StoredWishlists::photoPath(photo)));
        // ZIP keeps local time in 2-second steps.
        const QDateTime modified = QFileInfo(StoredWishlists::photoPath(photo)).lastModified();
        QVERIFY2(
            qAbs(entry.modified.secsTo(modified)) <= 2, qPrintable(entry.modified.toString(Qt::ISODate)));
    }
}

// Follows the full path: zip, upload, then for each confirmed name a mark in the store and the
// deletion of both files. Photo 3, which was not sent, must come through untouched.
void WishlistPhotoUploadTest::confirmedPhotosAreMarkedAndDeleted()
{
    QVERIFY(zipWishlistImages());

    uploadWishlistImageZip();

    const nlohmann::json archives = m_client.portal().uploadedArchives();
    QCOMPARE(archives.size(), std::size_t(1));
    QCOMPARE(archives[0]["accepted"].size(), std::size_t(2));
    // Text that is no UUID parses to a null one, which has no version, so this check refuses it as
    // well as a UUID of another kind.
    QVERIFY(QUuid::fromString(QString::fromStdString(archives[0]["fileName"].get<std::string>())).version()
        == QUuid::Random);
    for (const QString& confirmed : { m_photos[0], m_photos[2] }) {
        QVERIFY(StoredWishlists::isPhotoSynced(m_client.storeScope, confirmed));
        QVERIFY(photoFilesGone(confirmed));
    }
    QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, m_photos[3]));
    QVERIFY(photoFilesExist(m_photos[3]));
    // The archive is deleted after a successful upload, so a later step cannot send the same one
    // again.
    QVERIFY(!QFile::exists(archivePath()));
    // Nothing is left to send.
    QCOMPARE(zipWishlistImages(), false);
}

void WishlistPhotoUploadTest::onlyConfirmedPhotosAreDeleted()
{
    // The portal confirms one photo of the two sent. Photo 0 comes first in the archive, so it is
    // confirmed and photo 2 is not.
    m_client.portal().injectFault({ { "endpoint", "upload-imagesWishlist" }, { "acceptLimit", 1 } });
    QVERIFY(zipWishlistImages());

    uploadWishlistImageZip();

    QVERIFY(StoredWishlists::isPhotoSynced(m_client.storeScope, m_photos[0]));
    QVERIFY(photoFilesGone(m_photos[0]));
    QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, m_photos[2]));
    QVERIFY(photoFilesExist(m_photos[2]));
    // The archive goes even when part of it was refused, because the next one is built anew from
    // the photos still pending.
    QVERIFY(!QFile::exists(archivePath()));

    // The next checkout sends the photo that was refused.
    QVERIFY(zipWishlistImages());
    const QList<ArchiveEntry> entries = readArchive(contentOf(archivePath()));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].name, m_photos[2] + QStringLiteral(".jpg"));
}

void WishlistPhotoUploadTest::nothingPendingWritesNoArchive()
{
    // A store of its own, without the pending photos of init().
    m_store.reset();
    // The old store is closed first, since the new one is opened on the same scope.
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    StoredWishlists::createFolders();
    const auto unsynced = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Not synced"), true);
    StoredWishlists::addCustomRow(m_client.storeScope, unsynced, { false });
    const auto synced = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Synced"), true, true);
    // Neither wishlist gives anything to send: one has a pending photo but is not synced, the
    // other is synced but its photo was confirmed already.
    StoredWishlists::addCustomRow(m_client.storeScope, synced, { true });

    QCOMPARE(zipWishlistImages(), false);

    QVERIFY(QDir(appContext().pathOf(QStringLiteral("zip"))).isEmpty());
}

// The store still lists photos 0 and 2 as pending, but their files are gone. A missing file is
// skipped without an error, so the archive is valid and empty, and the upload confirms nothing.
void WishlistPhotoUploadTest::everyPhotoMissingGivesEmptyArchive()
{
    for (const QString& photo : { m_photos[0], m_photos[2] })
        QVERIFY(QFile::remove(StoredWishlists::photoPath(photo)));

    QVERIFY(zipWishlistImages());
    QVERIFY(readArchive(contentOf(archivePath())).isEmpty());
    uploadWishlistImageZip();

    const nlohmann::json archives = m_client.portal().uploadedArchives();
    QCOMPARE(archives.size(), std::size_t(1));
    QVERIFY(archives[0]["accepted"].empty());
    // Without a confirmation the photo stays pending and its thumbnail stays on disk, even though
    // the upload itself succeeded.
    QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, m_photos[0]));
    QVERIFY(QFile::exists(StoredWishlists::thumbnailPath(m_photos[0])));
}

void WishlistPhotoUploadTest::refusedArchiveKeepsEverything_data()
{
    QTest::addColumn<nlohmann::json>("fault");
    QTest::addColumn<FailingAnswers::Error>("error");
    const auto answer = [](int status, const nlohmann::json& body) {
        return FailingAnswers::answer("upload-imagesWishlist", status, body);
    };

    // The kind of error depends on how the answer fails: 400 and 500 are transport errors, another
    // success status such as 201 is a status error, and a 200 without the list of names is a
    // format error.
    QTest::newRow("status 500") << answer(500, { { "error", "error.internal" } })
                                << FailingAnswers::Error::Transport;
    QTest::newRow("missing file") << answer(400, { { "error", "error.missing_file" } })
                                  << FailingAnswers::Error::Transport;
    QTest::newRow("status 201") << answer(201, { { "error", "error.created" } })
                                << FailingAnswers::Error::Status;
    QTest::newRow("no files_name") << answer(200, { { "data", nullptr } }) << FailingAnswers::Error::Format;
}

void WishlistPhotoUploadTest::refusedArchiveKeepsEverything()
{
    QFETCH(nlohmann::json, fault);
    QFETCH(FailingAnswers::Error, error);
    QVERIFY(zipWishlistImages());
    m_client.portal().injectFault(fault);

    FailingAnswers::verifyRaises(error, [&] { uploadWishlistImageZip(); });

    // A refusal must leave everything as it was before the upload, including the archive, so that
    // no photo is lost while the portal does not have it.
    for (const QString& photo : { m_photos[0], m_photos[2] }) {
        QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, photo));
        QVERIFY(photoFilesExist(photo));
    }
    QVERIFY(QFile::exists(archivePath()));
}

void WishlistPhotoUploadTest::unsafeConfirmedNamesDeleteNothing_data()
{
    // The placeholders are filled in by the test itself, because this function runs before init()
    // and the photo names and folders do not exist yet.
    QTest::addColumn<QString>("confirmedName");

    QTest::newRow("parent folder") << QStringLiteral("../victim.jpg");
    QTest::newRow("two folders up") << QStringLiteral("../../outside.jpg");
    QTest::newRow("absolute path") << QStringLiteral("%ROOT%/outside.jpg");
    QTest::newRow("separator after a photo name") << QStringLiteral("%PHOTO%/../../victim.jpg");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\victim.jpg");
    QTest::newRow("folder and photo name") << QStringLiteral("photos/%PHOTO%.jpg");
    QTest::newRow("photo name one character longer") << QStringLiteral("%PHOTO%0.jpg");
    QTest::newRow("photo name without its hyphens") << QStringLiteral("%PLAIN%.jpg");
    QTest::newRow("empty") << QString("");
    QTest::newRow("extension only") << QStringLiteral(".jpg");
}

void WishlistPhotoUploadTest::unsafeConfirmedNamesDeleteNothing()
{
    QFETCH(QString, confirmedName);
    // The folder above the client's own one, where a name that climbs two levels from the photos
    // folder would end up.
    const QString root = QFileInfo(appContext().directoryPath).absolutePath();
    // Dropping the four hyphens of a UUID leaves 32 of its 36 characters, and the four added here
    // bring it back to 36. The length is then right, so the missing hyphens have to be noticed.
    const QString plain = QString(m_photos[0]).remove(u'-') + QStringLiteral("abcd");
    confirmedName.replace(QStringLiteral("%ROOT%"), root)
        .replace(QStringLiteral("%PHOTO%"), m_photos[0])
        .replace(QStringLiteral("%PLAIN%"), plain);
    // Files placed where such names would lead. From the photos folder, ../victim.jpg is the file
    // in the client's folder and ../../outside.jpg is the one above it.
    const QStringList bystanders { root + QStringLiteral("/outside.jpg"),
        appContext().pathOf(QStringLiteral("victim.jpg")),
        appContext().pathOf(QStringLiteral("photos/victim.jpg")) };
    for (const QString& path : bystanders) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QVERIFY(zipWishlistImages());
    answerUpload({ { "data", { { "accepted", 1 } } }, { "files_name", { confirmedName.toStdString() } } });
    // Besides hiding the warning, this makes the test fail if it does not appear, so the name has
    // to be turned down for this very reason.
    QTest::ignoreMessage(QtWarningMsg, "Ignored a confirmed photo whose name is no photo name");

    uploadWishlistImageZip();

    for (const QString& path : bystanders)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    // The answer claims one accepted photo, but a count without a usable name must not mark or
    // delete the photos that were sent.
    for (const QString& photo : { m_photos[0], m_photos[2] }) {
        QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, photo));
        QVERIFY(photoFilesExist(photo));
    }
}

// The confirmed name belongs to a real pending photo, so neither its form nor the store gives a
// reason to refuse it. Only a comparison with what the archive held keeps photo 3 from being
// deleted without ever having been sent.
void WishlistPhotoUploadTest::confirmedNamesOutsideTheArchiveDeleteNothing()
{
    QVERIFY(zipWishlistImages());
    // The pending photo of the wishlist that is not synced was not archived.
    answerUpload({ { "data", { { "accepted", 1 } } },
        { "files_name", { (m_photos[3] + QStringLiteral(".jpg")).toStdString() } } });
    QTest::ignoreMessage(QtWarningMsg, "Ignored a confirmed photo that was not in the archive sent");

    uploadWishlistImageZip();

    QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, m_photos[3]));
    QVERIFY(photoFilesExist(m_photos[3]));
    for (const QString& photo : { m_photos[0], m_photos[2] }) {
        QVERIFY(!StoredWishlists::isPhotoSynced(m_client.storeScope, photo));
        QVERIFY(photoFilesExist(photo));
    }
}

// Photos are dealt with one by one, in the order of the answer. A deletion that fails at the
// second photo must be reported without taking back what was done for the first.
void WishlistPhotoUploadTest::failedDeletionRaisesAfterEarlierConfirmations()
{
    QVERIFY(zipWishlistImages());
    // A folder where the second photo's file should be cannot be deleted as a file.
    const QString blocked = StoredWishlists::photoPath(m_photos[2]);
    // Replaced after zipping, because the archive needs the real file. The folder inside keeps the
    // new one from being empty.
    QVERIFY(QFile::remove(blocked));
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));

    QVERIFY_THROWS_EXCEPTION(LocalFileError, uploadWishlistImageZip());

    QVERIFY(StoredWishlists::isPhotoSynced(m_client.storeScope, m_photos[0]));
    QVERIFY(photoFilesGone(m_photos[0]));
    // The archive is still there because the failure stops the upload step before it gets to
    // removing it.
    QVERIFY(QFile::exists(archivePath()));
}

QTEST_GUILESS_MAIN(WishlistPhotoUploadTest)
#include "WishlistPhotoUploadTest.moc"
