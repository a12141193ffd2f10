/*
 * Sorts the catalogue by name, keeps the wishlist's starting quantities by item code, and turns
 * positions into wishlist rows on demand. The sorted items and the starts are fixed at
 * construction; afterwards only m_rows grows, through row(), while quantity(), madeRow() and
 * positionOf() read it without making anything.
 */
#include "pages/items/CatalogueRows.h"

#include <QHash>
#include <QStringView>
#include <QUuid>
#include <algorithm>

namespace {

// The first four UTF-16 code units of a text in one number that orders as the text does (a
// shorter text pads with 0, which no name holds).
quint64 leadingUnits(QStringView text)
{
    // "Ab" gives 0x0041006200000000 and "A" gives 0x0041000000000000, so the shorter text orders
    // first.
    quint64 key = 0;
    for (qsizetype index = 0; index < 4; ++index)
        key = (key << 16) | (index < text.size() ? text[index].unicode() : 0);
    return key;
}

} // namespace

// Catalogues repeat names a lot, so the distinct names are sorted, each once; the comparisons
// start with the names' leading units, kept side by side, before they read the names themselves.
std::vector<std::shared_ptr<ItemModel>> CatalogueRows::byName(
    const std::vector<std::shared_ptr<ItemModel>>& items)
{
    // The views here and in the hash point into the items' own strings, so the items must stay
    // alive and unchanged until the sort is done.
    struct Name
    {
        quint64 leading;
        QStringView text;
        std::vector<int> positions;
    };
    std::vector<Name> names;
    QHash<QStringView, std::size_t> nameIndex;
    nameIndex.reserve(qsizetype(items.size()));
    for (std::size_t position = 0; position < items.size(); ++position) {
        const QStringView text(items[position]->itemName);
        auto found = nameIndex.constFind(text);
        if (found == nameIndex.constEnd()) {
            // The size before the push is the index the new entry is about to get. These indexes
            // hold only until the sort below moves the entries.
            found = nameIndex.insert(text, names.size());
            names.push_back(Name { leadingUnits(text), text, {} });
        }
        // Positions are added in ascending order, which keeps equal names in catalogue order:
        // Bolt, Axle, Bolt at 0, 1, 2 come out as 1, 0, 2.
        names[*found].positions.push_back(int(position));
    }
    std::sort(names.begin(), names.end(), [](const Name& left, const Name& right) {
        return left.leading != right.leading ? left.leading < right.leading
                                             : left.text.compare(right.text) < 0;
    });
    std::vector<std::shared_ptr<ItemModel>> sorted;
    sorted.reserve(items.size());
    for (const Name& name : names) {
        for (const int position : name.positions)
            sorted.push_back(items[std::size_t(position)]);
    }
    return sorted;
}

CatalogueRows::Starts CatalogueRows::startsOf(const WishlistModel& wishlist)
{
    Starts starts;
    for (const auto& row : wishlist.wishlistItems) {
        // Rows without a code or with no quantity above 0 are passed over, so quantities 0, 3 and
        // 5 for one code start it at 3.
        if (row->itemCode && row->itemQuantity.value_or(0) > 0 && !starts.contains(*row->itemCode))
            starts.insert(*row->itemCode, Start { row->uuidRow, *row->itemQuantity });
    }
    return starts;
}

CatalogueRows::CatalogueRows(
    const std::vector<std::shared_ptr<ItemModel>>& items, const WishlistModel& wishlist)
    : CatalogueRows(items, startsOf(wishlist))
{ }

CatalogueRows::CatalogueRows(const std::vector<std::shared_ptr<ItemModel>>& items, Starts starts)
    : m_items(byName(items))
    , m_starts(std::move(starts))
{ }

const std::shared_ptr<WishlistItemModel>& CatalogueRows::madeRow(int position) const
{
    // An empty pointer with static lifetime lets the method return "no row" by reference.
    static const std::shared_ptr<WishlistItemModel> none;
    const auto made = m_rows.constFind(position);
    return made == m_rows.constEnd() ? none : *made;
}

int CatalogueRows::positionOf(const std::shared_ptr<WishlistItemModel>& row) const
{
    // Compares pointers, not contents, so a copy of a row is not found.
    for (auto made = m_rows.constBegin(); made != m_rows.constEnd(); ++made) {
        if (*made == row)
            return made.key();
    }
    return -1;
}

const std::shared_ptr<WishlistItemModel>& CatalogueRows::row(int position)
{
    // This adds an empty entry for a new position, which is filled before returning. The returned
    // reference points into the hash, so copy the pointer before making another row.
    std::shared_ptr<WishlistItemModel>& made = m_rows[position];
    if (made)
        return made;
    const ItemModel& source = item(position);
    const auto start = m_starts.constFind(source.itemCode);
    const bool found = start != m_starts.constEnd();
    made = std::make_shared<WishlistItemModel>();
    made->uuidRow = found ? start->uuidRow : QUuid::createUuid().toString(QUuid::WithoutBraces);
    made->itemCode = source.itemCode;
    made->itemName = source.itemName;
    made->productGroupCode = source.productGroupCode;
    made->productGroupName = source.productGroupName;
    made->itemQuantity = found ? start->quantity : 0;
    made->isCustom = false;
    return made;
}

qint64 CatalogueRows::quantity(int position) const
{
    if (const auto& made = madeRow(position))
        return made->itemQuantity.value_or(0);
    // A code without a start yields a default Start, whose quantity is 0.
    return m_starts.value(item(position).itemCode).quantity;
}

std::vector<std::shared_ptr<WishlistItemModel>> CatalogueRows::allRows()
{
    std::vector<std::shared_ptr<WishlistItemModel>> rows;
    rows.reserve(std::size_t(size()));
    for (int position = 0; position < size(); ++position)
        rows.push_back(row(position));
    return rows;
}
