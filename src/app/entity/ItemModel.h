#pragma once

#include <QString>

// A catalogue item, one per item code.
struct ItemModel
{
    qint64 id = 0;
    // Unique: storing an item replaces the stored item with the same code.
    QString itemCode;
    QString itemName;
    QString productGroupCode;
    QString productGroupName;
};
