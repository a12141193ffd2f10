#pragma once

#include "entity/NewsItemModel.h"
#include "entity/ToMany.h"

#include <QDateTime>
#include <QString>

// A news post. The link texts are "" when the post has none.
struct NewsModel
{
    qint64 id = 0;
    // The server's UUID of the post; unique.
    QString uuid;
    QString title;
    // Body text.
    QString description;
    // Publication date; lists sort by it.
    QDateTime newsDate = QDateTime::fromMSecsSinceEpoch(0);
    QString facebookUrl;
    QString twitterUrl;
    QString instagramUrl;
    QString youtubeUrl;
    // Address of the post's picture.
    QString imageUrl;
    // The catalogue items related to the post.
    ToMany<NewsItemModel> newsItems;
};
