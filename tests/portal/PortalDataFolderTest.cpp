// The reference portal's data folder holds keys, password hashes and uploads: every folder in it is
// mode 0700 and every file 0600, from the first start, and a folder left wider is narrowed at start.

#include "SignedInPortal.h"
#include "TestWishlists.h"

#include <QDirIterator>
#include <QTest>
#include <sys/stat.h>

namespace {

// Every folder and file under `folder` (itself included), by path relative to it, with its mode bits.
QMap<QString, mode_t> modesUnder(const QString& folder)
{
    QMap<QString, mode_t> modes;
    const auto add = [&](const QString& path) {
        struct stat status
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
            modes.insert(QDir(folder).relativeFilePath(path), status.st_mode);
        }
    };
    add(folder);
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        add(entries.next());
    }
    return modes;
}

// The first path whose mode is not the private one for its kind, with what it has; empty when none.
QString widerThanPrivate(const QMap<QString, mode_t>& modes)
{
    for (auto entry = modes.cbegin(); entry != modes.cend(); ++entry) {
        const mode_t permissions = entry.value() & 07777;
        const mode_t expected = S_ISDIR(entry.value()) ? 0700 : 0600;
        if (permissions != expected) {
            return QStringLiteral("%1 has mode %2, not %3")
                .arg(entry.key(), QString::number(permissions, 8), QString::number(expected, 8));
        }
    }
    return {};
}

void widen(const QString& folder)
{
    const QFileDevice::Permissions readable
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions traversable
        = readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const QMap<QString, mode_t> modes = modesUnder(folder);
    for (auto entry = modes.cbegin(); entry != modes.cend(); ++entry) {
        const QString path = QDir(folder).filePath(entry.key());
        QFile::setPermissions(path, S_ISDIR(entry.value()) ? traversable : readable);
    }
}

} // namespace

class PortalDataFolderTest : public QObject
{
    Q_OBJECT

private:
    SignedInPortal m_session { 50 };
    PortalProcess& m_portal = m_session.portal();

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_session.start(), qPrintable(m_session.errorString()));
        // An upload, so that the archive folder holds a file too.
        const PortalAnswer upload = m_session.client().postMultipart("upload-imagesWishlist",
            { { "token", m_session.token(), "", "" },
                { "file_name", "5d1e0c9b-7a6f-4e3d-9c2b-1a0f9e8d7c6b", "", "" },
                { "file",
                    TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", "photo" } }),
                    "wishlistImages.zip", "application/zip" } });
        QCOMPARE(upload.status, 200);
    }

    void everythingTheFirstStartMadeIsPrivate()
    {
        const QMap<QString, mode_t> modes = modesUnder(m_portal.dataDir());
        for (const char* made :
            { ".", "portal.sqlite", "ca.pem", "tls", "tls/ca-key.pem", "tls/server.pem", "tls/server-key.pem",
                "files", "files/media/maintenance-guide.pdf", "files/news", "uploads", "uploads/1.zip" }) {
            QVERIFY2(modes.contains(QString::fromLatin1(made)), made);
        }
        const QString wider = widerThanPrivate(modes);
        QVERIFY2(wider.isEmpty(), qPrintable(wider));
    }

    void folderLeftWiderIsNarrowedAtStart()
    {
        QCOMPARE(m_portal.stop(), 0);
        widen(m_portal.dataDir());
        QVERIFY2(!widerThanPrivate(modesUnder(m_portal.dataDir())).isEmpty(), "the folder was widened");

        PortalProcess restarted(50, {}, m_portal.dataDir());
        QVERIFY2(restarted.start(), qPrintable(restarted.errorString()));
        const QString wider = widerThanPrivate(modesUnder(m_portal.dataDir()));
        QVERIFY2(wider.isEmpty(), qPrintable(wider));
    }
};

QTEST_GUILESS_MAIN(PortalDataFolderTest)

#include "PortalDataFolderTest.moc"
