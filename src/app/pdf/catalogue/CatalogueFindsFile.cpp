/*
 * Stores a catalogue's finds as a binary file and loads them back. A header of mark, version and
 * count precedes the records, and read() takes every field in the order write() put it, so both
 * must change together.
 */
#include "pdf/catalogue/CatalogueFindsFile.h"

#include "core/LocalFileError.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr quint32 fileMark = 0x56464e44;
constexpr quint16 fileVersion = 1;

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw LocalFileError(QStringLiteral("Cannot use the finds file %1: %2").arg(path, reason).toStdString());
}

} // namespace

namespace CatalogueFindsFile {

QString pathOf(const QString& brandDirectory, const QString& catalogueName)
{
    return brandDirectory + u'/' + catalogueName + QStringLiteral("_finds.dat");
}

void write(const QString& path, const std::vector<CatalogueFind>& finds)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    QDataStream out(&file);
    // Pinned in write() and read() alike, so that strings keep one encoding whichever Qt release
    // runs.
    out.setVersion(QDataStream::Qt_6_4);
    out << fileMark << fileVersion << quint32(finds.size());
    for (const CatalogueFind& find : finds)
        out << qint32(find.pageIndex) << find.itemCode << find.itemName;
    if (out.status() != QDataStream::Ok || !file.commit())
        fail(path, file.errorString());
}

std::vector<ItemPdfModel> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0;
    quint16 version = 0;
    quint32 count = 0;
    in >> mark >> version >> count;
    if (in.status() != QDataStream::Ok || mark != fileMark || version != fileVersion)
        fail(path, QStringLiteral("it is not a finds file"));
    // The count is read from the file: it bounds nothing before the finds are actually there.
    std::vector<ItemPdfModel> finds;
    // A find takes at least 12 bytes (page and two string lengths, 4 each), so a 130-byte file
    // reserves at most 11 places even if its header claims millions.
    finds.reserve(std::min<quint32>(count, quint32(file.size() / 12 + 1)));
    for (quint32 index = 0; index < count; ++index) {
        qint32 page = 0;
        ItemPdfModel find;
        in >> page >> find.itemCode >> find.itemName;
        // A read past the end sets the status, so a file cut short raises instead of yielding a
        // half-filled find.
        if (in.status() != QDataStream::Ok || page < 0)
            fail(path, QStringLiteral("it ends before its last find"));
        find.pageNumber = page;
        finds.push_back(std::move(find));
    }
    return finds;
}

} // namespace CatalogueFindsFile
