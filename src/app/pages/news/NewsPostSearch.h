#pragma once

#include "entity/NewsModel.h"

#include <QString>
#include <memory>
#include <vector>

// Finds the posts whose title or body holds every word of a query, whatever their letter case
// and accents. The texts are folded once, when the search is made (on a worker for a long list:
// it reads every post), so that each keystroke only scans them.
class NewsPostSearch
{
public:
    using Posts = std::vector<std::shared_ptr<NewsModel>>;

    NewsPostSearch() = default;
    explicit NewsPostSearch(const Posts& posts);

    // The positions of the matching posts, in the posts' order; every position for a query
    // without words.
    std::vector<std::size_t> find(const QString& query) const;

    // The text as the search compares it: lower case, without accents.
    static QString folded(const QString& text);

private:
    std::vector<QString> m_texts;
};
