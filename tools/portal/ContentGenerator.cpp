/*
 * Fills the data folder and the database with made-up items, pictures, documents and news, and
 * does nothing when the stored fingerprint still matches and the files folder exists. Otherwise
 * ensure() clears the folder, has the items, the files and their records written, and hands the
 * finished lists to the document library and the news feed. The fingerprint goes in last, after
 * everything it stands for. The writers share the files folder and the item count, and picture()
 * links files to records: it writes an image and gives back the relative path that a record or
 * post then carries.
 */
#include "ContentGenerator.h"

#include "BrandCatalogueWriter.h"
#include "GuideWriter.h"
#include "IsoTime.h"
#include "NewsFeed.h"
#include "PortalDatabase.h"
#include "RandomText.h"
#include "SampleCatalogue.h"
#include "SamplePicture.h"
#include "VideoMaker.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <map>

namespace portal {

namespace {

// Bump when the generated content changes shape, so that existing data folders regenerate.
constexpr int contentVersion = 2;
// 86,400,000. It is 64 bits wide because multiples of it soon outgrow an int: 25 days are already
// 2,160,000,000 ms.
constexpr std::int64_t dayMs = 24LL * 3600 * 1000;

// The caller numbers the rows, and uuidRow is asked for anew on each call, so two rows for one
// item share only its code and name.
nlohmann::ordered_json newsItem(std::int64_t rowId, const SampleItem& item)
{
    // The JSON library turns a braced list of pairs that each start with a text into an object,
    // here with its members in this order.
    return { { "id", rowId }, { "uuidRow", RandomText::uuid() }, { "itemCode", item.code },
        { "itemName", item.name } };
}

} // namespace

// The database, the library, the feed and the console are kept as references and must outlive the
// generator. The item count must be at least 1, since writeNews() takes a remainder by it.
ContentGenerator::ContentGenerator(PortalDatabase& database, DocumentLibrary& documents, NewsFeed& news,
    std::filesystem::path filesDir, int itemCount, std::ostream& console)
    : m_database(database)
    , m_documents(documents)
    , m_news(news)
    , m_filesDir(std::move(filesDir))
    , m_itemCount(itemCount)
    , m_console(console)
{ }

void ContentGenerator::ensure()
{
    // Looked up once, so that the fingerprint, the video's record and the video itself all follow
    // the same answer.
    const auto ffmpeg = VideoMaker::findFfmpeg();
    // For 500 items without ffmpeg this is "v2;items=500;video=no". Installing ffmpeg turns the
    // end into "yes", which no longer matches and regenerates everything.
    const std::string fingerprint = "v" + std::to_string(contentVersion)
        + ";items=" + std::to_string(m_itemCount) + ";video=" + (ffmpeg ? "yes" : "no");
    // The folder is checked too, because the database can outlive it: with the files deleted, a
    // matching fingerprint alone would leave records that point nowhere.
    if (m_database.meta("content") == fingerprint && std::filesystem::is_directory(m_filesDir)) {
        return;
    }

    m_console << "Generating sample content (" << m_itemCount << " items) into " << m_filesDir.string()
              << std::endl;
    // Deletes whatever is in the folder, so it must hold nothing but generated files. A folder
    // that does not exist yet is no error.
    std::filesystem::remove_all(m_filesDir);
    // The writers below put their files straight into these folders, so they have to exist first.
    for (const char* folder : { "news", "media", "brand", "thumbs", "categories" }) {
        std::filesystem::create_directories(m_filesDir / folder);
    }
    writeItems();

    std::vector<DocumentRecord> documents = writeMediaDocuments(ffmpeg.has_value());
    if (ffmpeg) {
        // The file name has to match the one in the video's record in writeMediaDocuments().
        VideoMaker::make(*ffmpeg, m_filesDir / "media" / "changing-the-needle.mp4");
    } else {
        m_console << "ffmpeg was not found on PATH: the sample video is skipped (install Debian's ffmpeg and "
                     "restart to add it)"
                  << std::endl;
    }
    for (DocumentRecord& brand : writeBrandDocuments()) {
        documents.push_back(std::move(brand));
    }
    // The change times start an hour in the past, which leaves room for touch() to move a document
    // forward to the present.
    m_documents.replaceAll(documents, IsoTime::nowMs() - 3600 * 1000);
    m_news.replaceAll(writeNews());
    m_database.setMeta("content", fingerprint);
}

void ContentGenerator::writeItems()
{
    m_database.run([&](SQLite::Database& database) {
        // One transaction for the delete and all inserts: if one of them throws, the destructor
        // rolls back and the old items stay. It also spares SQLite a commit per row.
        SQLite::Transaction transaction(database);
        database.exec("DELETE FROM items");
        SQLite::Statement insert(database,
            "INSERT INTO items(id, item_code, item_name, group_code, group_name, brand_code) VALUES(?, ?, ?, "
            "?, ?, ?)");
        // Ids run from 1 to the item count, both included. Brand catalogues and news ask
        // SampleCatalogue for items by the same ids, so they describe rows that exist here.
        for (std::int64_t id = 1; id <= m_itemCount; ++id) {
            const SampleItem item = SampleCatalogue::item(id);
            insert.bind(1, item.id);
            insert.bind(2, item.code);
            insert.bind(3, item.name);
            insert.bind(4, item.groupCode);
            insert.bind(5, item.groupName);
            insert.bind(6, item.brandCode);
            insert.exec();
            // SQLite refuses new bindings on a statement that has run until it is reset.
            insert.reset();
        }
        transaction.commit();
    });
}

// Returns the path unchanged, so that a call can stand inside a record's initializer. The
// subfolder must exist. Seeds are 1 to 3 for news, from 101 for media, from 201 for brand
// categories and from 300 for brand thumbnails.
std::string ContentGenerator::picture(
    const std::string& relativePath, int width, int height, std::uint32_t seed)
{
    PngWriter::write(SamplePicture::make(width, height, seed), m_filesDir / relativePath);
    return relativePath;
}

// Writes the two PDFs and the pictures, but for the video only a record: ensure() makes the film
// itself.
std::vector<DocumentRecord> ContentGenerator::writeMediaDocuments(bool withVideo)
{
    GuideWriter::writeMaintenanceGuide(m_filesDir / "media" / "maintenance-guide.pdf");
    GuideWriter::writeThreadChart(m_filesDir / "media" / "thread-needle-chart.pdf");
    // The values follow the order of DocumentRecord's fields. Nearly all are plain texts, so two
    // swapped ones would still compile.
    std::vector<DocumentRecord> documents = {
        { "media", "Manuals", picture("categories/manuals.png", 400, 250, 101), "Maintenance guide LS-200",
            "Maintenance guide LS-200", "manual", "pdf", "", "", "maintenance-guide.png",
            picture("thumbs/maintenance-guide.png", 400, 250, 111), "media/maintenance-guide.pdf" },
        { "media", "Charts", picture("categories/charts.png", 400, 250, 102), "Thread and needle chart",
            "Thread and needle chart", "chart", "pdf", "", "", "thread-needle-chart.png",
            picture("thumbs/thread-needle-chart.png", 400, 250, 112), "media/thread-needle-chart.pdf" },
    };
    // The category picture is made here as well, so without ffmpeg there is no trace of a "Videos"
    // category.
    if (withVideo) {
        documents.push_back({ "media", "Videos", picture("categories/videos.png", 400, 250, 103),
            "Changing the needle", "Changing the needle", "video", "mp4", "", "", "changing-the-needle.png",
            picture("thumbs/changing-the-needle.png", 400, 250, 113), "media/changing-the-needle.mp4" });
    }
    return documents;
}

std::vector<DocumentRecord> ContentGenerator::writeBrandDocuments()
{
    std::vector<DocumentRecord> documents;
    std::map<std::string, std::string> categoryThumbs;
    const auto& brands = SampleCatalogue::brands();
    for (std::size_t index = 0; index < brands.size(); ++index) {
        const SampleBrand& brand = brands[index];
        std::vector<SampleItem> featured;
        for (const std::int64_t id :
            SampleCatalogue::brandItemIds(index, m_itemCount, BrandCatalogueWriter::featuredItems)) {
            featured.push_back(SampleCatalogue::item(id));
        }
        std::string lowerCode = brand.code;
        for (char& c : lowerCode) {
            // The cast matters: std::tolower is undefined for negative values, which a plain char
            // outside ASCII can have.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Brand codes must differ in more than letter case, or two brands would write the same
        // file.
        const std::string file = "brand/" + lowerCode + "-catalogue.pdf";
        BrandCatalogueWriter::write(brand, featured, m_filesDir / file);

        // Categories that differ only in letter case get pictures of their own.
        auto [thumb, added] = categoryThumbs.try_emplace(brand.category);
        // True only for the first brand of a category; later ones reuse the stored path.
        if (added) {
            // The map already counts the new entry, so the first category gets "brand-1.png" with
            // seed 201 and the second "brand-2.png" with seed 202.
            thumb->second = picture("categories/brand-" + std::to_string(categoryThumbs.size()) + ".png", 400,
                250, static_cast<std::uint32_t>(200 + categoryThumbs.size()));
        }
        documents.push_back({ "brand", brand.category, thumb->second, brand.name + " spare parts catalogue",
            brand.name + " catalogue", "catalogue", "pdf", brand.code, brand.prefix, lowerCode + ".png",
            picture("thumbs/brand-" + lowerCode + ".png", 400, 250, static_cast<std::uint32_t>(300 + index)),
            file });
    }
    return documents;
}

std::vector<nlohmann::ordered_json> ContentGenerator::writeNews()
{
    // One clock reading for all posts keeps their distances exact.
    const std::int64_t now = IsoTime::nowMs();
    // Wraps ids past the end of a small catalogue: with 10 items, id 12 becomes 11 % 10 + 1 = 2.
    const auto itemAt = [&](std::int64_t id) { return SampleCatalogue::item((id - 1) % m_itemCount + 1); };
    // Counts on across all posts. Braced lists are evaluated from left to right, so the first post
    // gets rows 1 to 3, the offer 4 to 8 and the last post 9.
    std::int64_t rowId = 0;
    const auto row = [&](std::int64_t id) { return newsItem(++rowId, itemAt(id)); };

    // An item listed twice with the same code and name, and one code with two names.
    const auto offerRows = [&] {
        const SampleItem offer = itemAt(2);
        const SampleItem renamed = itemAt(7);
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        rows.push_back(newsItem(++rowId, offer));
        rows.push_back(newsItem(++rowId, offer));
        rows.push_back(newsItem(++rowId, renamed));
        rows.push_back(newsItem(++rowId, renamed));
        // Changes the second of the two rows just added, so it must come before the next
        // push_back.
        rows.back()["itemName"] = renamed.name + " (new version)";
        rows.push_back(row(12));
        return rows;
    };

    // The posts differ in shape, and a reader of the feed has to cope with each: four ways of
    // writing the date, links that are missing or null, an image that is a path, null or an empty
    // text, and item lists that are empty or hold a row with a null id and no uuidRow. The list
    // order is not the date order: the second post is the newest, at one day old.
    return {
        {
            { "uuid", RandomText::uuid() },
            { "title", "New needle plates for Altana lockstitch machines" },
            { "description",
                "The new hardened needle plates last twice as long on denim and canvas. They fit every "
                "Altana lockstitch machine of the LS series and come with matching feed dogs." },
            { "newsDate", IsoTime::utc(now - 2 * dayMs) },
            { "facebookUrl", "https://www.facebook.com/veltraparts" },
            { "instagramUrl", "https://www.instagram.com/veltraparts" },
            { "youtubeUrl", nullptr },
            { "imageUrl", picture("news/needle-plates.png", 800, 500, 1) },
            { "newsItems", { row(1), row(6), row(11) } },
        },
        {
            { "uuid", RandomText::uuid() },
            { "title", "Overlock season offer" },
            { "description",
                "Loopers, knives and springs for Brevis overlock machines at season prices until the end of "
                "the month. Put them on a wishlist straight from this post." },
            { "newsDate", IsoTime::withOffset(now - dayMs, 60) },
            { "facebookUrl", "https://www.facebook.com/veltraparts" },
            { "twitterUrl", "https://twitter.com/veltraparts" },
            { "instagramUrl", "https://www.instagram.com/veltraparts" },
            { "youtubeUrl", "https://www.youtube.com/@veltraparts" },
            { "imageUrl", picture("news/overlock-offer.png", 800, 500, 2) },
            { "newsItems", offerRows() },
        },
        {
            { "uuid", RandomText::uuid() },
            { "title", "Meet us at the trade fair" },
            { "description", "Find our spare parts team at hall 4, stand B12, all week." },
            { "newsDate", IsoTime::dateOnly(now - 5 * dayMs) },
            { "youtubeUrl", "https://www.youtube.com/@veltraparts" },
            { "imageUrl", picture("news/trade-fair.png", 800, 500, 3) },
            { "newsItems", nlohmann::ordered_json::array() },
        },
        {
            { "uuid", RandomText::uuid() },
            { "title", "Service notice: updated thread chart" },
            { "description",
                "The thread and needle chart in the documents now covers leather and technical fabrics." },
            { "newsDate", IsoTime::unzoned(now - 9 * dayMs + 250) },
            { "imageUrl", nullptr },
            { "newsItems",
                { { { "id", nullptr }, { "itemCode", itemAt(4).code }, { "itemName", itemAt(4).name } } } },
        },
        {
            { "uuid", RandomText::uuid() },
            { "title", "Holiday closure" },
            { "description", "Orders placed during the holidays ship on the first working day after them." },
            { "newsDate", IsoTime::utc(now - 20 * dayMs) },
            { "twitterUrl", "https://twitter.com/veltraparts" },
            { "imageUrl", "" },
            { "newsItems", { row(5) } },
        },
    };
}

} // namespace portal
