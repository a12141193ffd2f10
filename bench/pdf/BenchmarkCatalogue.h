#pragma once

#include "entity/ItemModel.h"

#include <QString>
#include <memory>
#include <vector>

// The generated brand catalogue the PDF benchmarks work on: 300 pages listing 20,000 items.
namespace BenchmarkCatalogue {

constexpr int pages = 300;
constexpr int itemCount = 20000;
inline const QString prefix = QStringLiteral("VB");

// Item codes carry the brand prefix, except every 50th item, whose code without prefix equals
// that of the item ten places before it (two items finding the same places).
std::vector<std::shared_ptr<ItemModel>> items();
// Each page lists its share of the items, one line each: the code as printed, a description and
// a quantity. Every 20th item is printed again on the page half the catalogue further, every
// 30th only inside a longer word ("100030-X"), every 40th not at all.
void write(const QString& path);

} // namespace BenchmarkCatalogue
