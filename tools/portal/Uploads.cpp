/*
 * Keeps uploads in two database tables and a folder of ZIP files named by row id. Both receive
 * methods check the data first, cut it to the accept limit and then write inside one transaction,
 * so that an exception on the way leaves no row behind. The admin methods read the rows back as
 * JSON, and clear empties both the tables and the folder.
 */
#include "Uploads.h"

#include "Accounts.h"
#include "IsoTime.h"
#include "PortalDatabase.h"
#include "WishlistValidator.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fstream>
#include <iterator>

namespace portal {

namespace {

// Without a limit the list stays whole; a limit of 0 empties it. Because of resize, T must be
// default-constructible even though the list only shrinks here.
template <typename T> void keepFirst(std::vector<T>& list, std::optional<std::size_t> limit)
{
    if (limit && list.size() > *limit) {
        list.resize(*limit);
    }
}

} // namespace

Uploads::Uploads(PortalDatabase& database, std::filesystem::path archiveDir, std::uint64_t unpackedLimit)
    : m_database(database)
    , m_archiveDir(std::move(archiveDir))
    , m_inspector(unpackedLimit)
{
    std::filesystem::create_directories(m_archiveDir);
}

// The row id alone names the file; the client's file name is kept only in the database.
std::filesystem::path Uploads::archivePath(std::int64_t id) const
{
    return m_archiveDir / (std::to_string(id) + ".zip");
}

std::vector<std::string> Uploads::receiveWishlists(
    const AccountIdentity& account, const std::string& dataText, std::optional<std::size_t> acceptLimit)
{
    // Validation sees the whole upload before the cut, so a malformed wishlist beyond the limit
    // still refuses all of it.
    std::vector<UploadedWishlist> wishlists = WishlistValidator::validate(dataText);
    keepFirst(wishlists, acceptLimit);
    std::vector<std::string> uuids;
    m_database.run([&](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        SQLite::Statement insert(database,
            "INSERT OR REPLACE INTO wishlist_uploads(uuid, account_email, received_at, wishlist) VALUES(?, "
            "?, ?, ?)");
        for (const UploadedWishlist& wishlist : wishlists) {
            insert.bind(1, wishlist.uuid);
            insert.bind(2, account.email);
            insert.bind(3, IsoTime::nowMs());
            insert.bind(4, wishlist.wishlist.dump());
            insert.exec();
            // A statement has to be reset before it can be bound and run again for the next
            // wishlist.
            insert.reset();
            uuids.push_back(wishlist.uuid);
        }
        // If an exception skips this commit, the transaction's destructor rolls back every row
        // inserted so far.
        transaction.commit();
    });
    return uuids;
}

std::vector<std::string> Uploads::receiveArchive(const AccountIdentity& account, const std::string& fileName,
    const std::string& bytes, std::optional<std::size_t> acceptLimit)
{
    // Refused bytes make this throw before the database or the folder is touched.
    ArchiveReport report = m_inspector.inspect(bytes);
    // Entries past the limit go to the refused list before the accepted one is cut, so that the
    // record still names them. With five accepted and a limit of 2, the third to fifth are added
    // after those the inspector refused.
    if (acceptLimit && report.accepted.size() > *acceptLimit) {
        for (auto entry = report.accepted.begin() + static_cast<std::ptrdiff_t>(*acceptLimit);
             entry != report.accepted.end(); ++entry) {
            report.refused.push_back(entry->name);
        }
        keepFirst(report.accepted, acceptLimit);
    }
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : report.accepted) {
        entries.push_back({ { "name", entry.name }, { "size", entry.size } });
        names.push_back(entry.name);
    }
    const nlohmann::ordered_json record = { { "accepted", entries }, { "refused", report.refused } };

    m_database.run([&](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        SQLite::Statement insert(database,
            "INSERT INTO archive_uploads(file_name, account_email, received_at, size, entries) VALUES(?, ?, "
            "?, ?, ?)");
        insert.bind(1, fileName);
        insert.bind(2, account.email);
        insert.bind(3, IsoTime::nowMs());
        insert.bind(4, static_cast<std::int64_t>(bytes.size()));
        insert.bind(5, record.dump());
        insert.exec();
        // The insert has to come first because the file is named by the id it yields. Writing the
        // file before the commit means a failed write rolls the row back instead of leaving one
        // without its archive.
        const std::filesystem::path path = archivePath(database.getLastInsertRowid());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write error that shows only then, such as a full disk,
        // is still caught by the test below.
        out.close();
        if (!out) {
            throw std::runtime_error("cannot store the archive " + path.string());
        }
        transaction.commit();
    });
    return names;
}

nlohmann::ordered_json Uploads::wishlists()
{
    return m_database.run([&](SQLite::Database& database) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // The uuid settles the order of wishlists received in the same millisecond.
        SQLite::Statement query(database,
            "SELECT uuid, account_email, received_at, wishlist FROM wishlist_uploads ORDER BY received_at, "
            "uuid");
        while (query.executeStep()) {
            list.push_back(
                { { "uuid", query.getColumn(0).getString() }, { "account", query.getColumn(1).getString() },
                    { "receivedAt", IsoTime::utc(query.getColumn(2).getInt64()) },
                    { "wishlist", nlohmann::ordered_json::parse(query.getColumn(3).getString()) } });
        }
        return list;
    });
}

nlohmann::ordered_json Uploads::archives()
{
    return m_database.run([&](SQLite::Database& database) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        SQLite::Statement query(database,
            "SELECT id, file_name, account_email, received_at, size, entries FROM archive_uploads ORDER BY "
            "id");
        while (query.executeStep()) {
            // This is the record receiveArchive stored: accepted holds objects with name and size,
            // refused holds plain names.
            const auto entries = nlohmann::ordered_json::parse(query.getColumn(5).getString());
            list.push_back({ { "id", query.getColumn(0).getInt64() },
                { "fileName", query.getColumn(1).getString() }, { "account", query.getColumn(2).getString() },
                { "receivedAt", IsoTime::utc(query.getColumn(3).getInt64()) },
                { "size", query.getColumn(4).getInt64() }, { "accepted", entries["accepted"] },
                { "refused", entries["refused"] } });
        }
        return list;
    });
}

// Looks only at the folder, not at the database; an id whose file cannot be opened gives nullopt.
std::optional<std::string> Uploads::archiveBytes(std::int64_t id)
{
    std::ifstream in(archivePath(id), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Uploads::clear()
{
    m_database.run([&](SQLite::Database& database) {
        database.exec("DELETE FROM wishlist_uploads");
        database.exec("DELETE FROM archive_uploads");
    });
    std::filesystem::remove_all(m_archiveDir);
    // The folder must exist again before the next upload, since receiveArchive opens files in it
    // but does not create it.
    std::filesystem::create_directories(m_archiveDir);
}

} // namespace portal
