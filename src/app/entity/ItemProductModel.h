#pragma once

#include <QString>

// A product group of the item catalogue.
struct ItemProductModel
{
    qint64 id = 0;
    // Unique.
    QString code;
    QString name;
};
