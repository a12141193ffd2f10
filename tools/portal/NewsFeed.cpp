/*
 * Stores news posts as JSON text, one per row, and hands them back as one JSON array in row order.
 * Replacing swaps the whole set; answering prefixes image paths with the address passed in, so the
 * stored rows stay independent of it.
 */
#include "NewsFeed.h"

#include "PortalDatabase.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace portal {

NewsFeed::NewsFeed(PortalDatabase& database)
    : m_database(database)
{ }

void NewsFeed::replaceAll(const std::vector<nlohmann::ordered_json>& posts)
{
    m_database.run([&](SQLite::Database& database) {
        // Deleting and inserting share one transaction, so an exception in between rolls back and
        // the former posts stay.
        SQLite::Transaction transaction(database);
        database.exec("DELETE FROM news");
        SQLite::Statement insert(database, "INSERT INTO news(post) VALUES(?)");
        for (const auto& post : posts) {
            insert.bind(1, post.dump());
            insert.exec();
            // SQLite takes new bindings only after a stepped statement is reset.
            insert.reset();
        }
        transaction.commit();
    });
}

nlohmann::ordered_json NewsFeed::answer(const std::string& filesUrl)
{
    return m_database.run([&](SQLite::Database& database) {
        nlohmann::ordered_json posts = nlohmann::ordered_json::array();
        SQLite::Statement query(database, "SELECT post FROM news ORDER BY position");
        while (query.executeStep()) {
            nlohmann::ordered_json post = nlohmann::ordered_json::parse(query.getColumn(0).getString());
            const auto image = post.find("imageUrl");
            if (image != post.end() && image->is_string() && !image->get<std::string>().empty()) {
                *image = filesUrl + image->get<std::string>();
            }
            posts.push_back(std::move(post));
        }
        return posts;
    });
}

} // namespace portal
