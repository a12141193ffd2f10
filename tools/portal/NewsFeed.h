#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace portal {

class PortalDatabase;

// The posts of "getNews". Each post is kept as the JSON the client receives, except that its
// "imageUrl", when it is a non-empty text, is a path under the files folder made absolute per answer.
class NewsFeed
{
public:
    explicit NewsFeed(PortalDatabase& database);

    void replaceAll(const std::vector<nlohmann::ordered_json>& posts);
    nlohmann::ordered_json answer(const std::string& filesUrl);

private:
    PortalDatabase& m_database;
};

} // namespace portal
