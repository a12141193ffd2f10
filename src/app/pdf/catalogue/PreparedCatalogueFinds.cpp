/*
 * Keeps one set of finds in a slot shared by the whole process and guarded by a mutex, with a
 * stamp of the file they belong to. Storing replaces the slot; a lookup stamps the file again and
 * compares. The parsed copy must be completely written before its finds are stored, or later
 * stamps will differ.
 */
#include "pdf/catalogue/PreparedCatalogueFinds.h"

#include <QDateTime>
#include <QFileInfo>
#include <mutex>

namespace {

struct FileStamp
{
    QString path;
    qint64 size = -1;
    QDateTime modified;

    static FileStamp of(const QString& path)
    {
        const QFileInfo file(path);
        return { path, file.exists() ? file.size() : -1, file.lastModified() };
    }
    bool operator==(const FileStamp&) const = default;
};

struct LastPrepared
{
    std::mutex mutex;
    FileStamp stamp;
    std::shared_ptr<const std::vector<CatalogueFind>> finds;
};

LastPrepared& lastPrepared()
{
    static LastPrepared last;
    return last;
}

} // namespace

void PreparedCatalogueFinds::remember(const ParsedCatalogue& parsed)
{
    // The copy and the stamp are made before locking, so the lock covers only the swap.
    auto finds = std::make_shared<const std::vector<CatalogueFind>>(parsed.finds);
    const FileStamp stamp = FileStamp::of(parsed.path);
    LastPrepared& last = lastPrepared();
    const std::scoped_lock lock(last.mutex);
    last.stamp = stamp;
    last.finds = std::move(finds);
}

std::shared_ptr<const std::vector<CatalogueFind>> PreparedCatalogueFinds::of(const QString& parsedCopyPath)
{
    const FileStamp stamp = FileStamp::of(parsedCopyPath);
    LastPrepared& last = lastPrepared();
    const std::scoped_lock lock(last.mutex);
    // A missing file needs its own test, because two stamps of the same missing path are equal.
    if (stamp.size < 0 || !(stamp == last.stamp))
        return nullptr;
    // The caller shares ownership, so a later remember() does not invalidate these finds.
    return last.finds;
}
