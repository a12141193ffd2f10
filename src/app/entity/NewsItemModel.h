#pragma once

#include <QString>

// A catalogue item related to a news post.
struct NewsItemModel
{
    qint64 id = 0;
    // Unique: two items whose uuidRow is "" replace each other when stored.
    QString uuidRow;
    QString itemCode;
    QString itemName;
};
