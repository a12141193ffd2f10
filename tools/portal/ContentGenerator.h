#pragma once

#include "DocumentLibrary.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

namespace portal {

class NewsFeed;
class PortalDatabase;

// Generates the sample content into the data folder on the first start, and again whenever what it
// depends on changed (the catalogue size, whether ffmpeg is there): the item catalogue, pictures,
// media documents (a PDF with an outline, a chart, a short video), brand catalogue PDFs and news.
class ContentGenerator
{
public:
    ContentGenerator(PortalDatabase& database, DocumentLibrary& documents, NewsFeed& news,
        std::filesystem::path filesDir, int itemCount, std::ostream& console);

    void ensure();

private:
    void writeItems();
    std::vector<DocumentRecord> writeMediaDocuments(bool withVideo);
    std::vector<DocumentRecord> writeBrandDocuments();
    std::vector<nlohmann::ordered_json> writeNews();
    std::string picture(const std::string& relativePath, int width, int height, std::uint32_t seed);

    PortalDatabase& m_database;
    DocumentLibrary& m_documents;
    NewsFeed& m_news;
    std::filesystem::path m_filesDir;
    int m_itemCount;
    std::ostream& m_console;
};

} // namespace portal
