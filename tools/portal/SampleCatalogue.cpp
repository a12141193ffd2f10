/*
 * Computes sample brands and items from fixed tables: an item's brand, number, kind and variant
 * all follow from its id by arithmetic. Ids are dealt to the brands in turn, and brandItemIds()
 * relies on the same rule as item(), so the two must change together. Reordering or resizing a
 * table changes items that already exist.
 */
#include "SampleCatalogue.h"

#include <array>

namespace portal {

namespace {

struct PartKind
{
    const char* name;
    const char* groupCode;
    const char* groupName;
};

// One group name starts in lower case, as some do in real catalogues: the client sorts groups
// by code units, which puts it last.
constexpr std::array<PartKind, 12> partKinds = { {
    { "Needle plate", "NPL", "Needle plates" },
    { "Presser foot", "PFT", "Presser feet" },
    { "Bobbin case", "BOB", "Bobbins and cases" },
    { "Bobbin", "BOB", "Bobbins and cases" },
    { "Rotary hook", "HOK", "Hooks" },
    { "Feed dog", "FED", "Feed dogs" },
    { "Needle DBx1", "NDL", "Needles" },
    { "Looper", "LOP", "Loopers" },
    { "Upper knife", "KNF", "Knives and blades" },
    { "Tension spring", "SPR", "springs and small parts" },
    { "Thread guide", "GDE", "Thread guides" },
    { "Motor belt", "BLT", "Belts and pulleys" },
} };

constexpr std::array<const char*, 10> variants = {
    "standard",
    "for light fabrics",
    "for heavy fabrics",
    "left",
    "right",
    "2.4 mm",
    "3.2 mm",
    "Nm 90",
    "Nm 110",
    "service kit",
};

} // namespace

// A brand's position in this list decides which ids belong to it, so inserting or moving a brand
// hands existing ids to other brands.
const std::vector<SampleBrand>& SampleCatalogue::brands()
{
    // Two categories differ only in letter case, as the client must keep them apart. Corvo prints
    // its codes whole (empty prefix); Brevis's prefix ends in a hyphen.
    static const std::vector<SampleBrand> list = {
        { "ALT", "AL", "Altana", "Lockstitch", 10000 },
        { "BRV", "BR-", "Brevis", "Overlock", 40000 },
        { "CRV", "", "Corvo", "overlock", 50000 },
        { "DNM", "DN", "Dunmore", "Cutting room", 60000 },
        { "EST", "ES", "Estra", "Lockstitch", 70000 },
    };
    return list;
}

// Ids start at 1; a smaller one would give a negative index. Id 8 gives brand index 7 % 5 = 2
// (Corvo) and serial 7 / 5 = 1, hence code "CV50001", kind (5 + 6) % 12 = 11 and variant (0 + 2) %
// 10 = 2: "Motor belt for heavy fabrics".
SampleItem SampleCatalogue::item(std::int64_t id)
{
    const auto& brandList = brands();
    const auto brandCount = static_cast<std::int64_t>(brandList.size());
    const auto brandIndex = static_cast<std::size_t>((id - 1) % brandCount);
    const std::int64_t serial = (id - 1) / brandCount;
    const SampleBrand& brand = brandList[brandIndex];
    const std::string number = std::to_string(brand.numberBase + serial);
    // The step of 5 shares no factor with 12, so a brand goes through all twelve kinds before one
    // repeats.
    const PartKind& kind
        = partKinds[static_cast<std::size_t>(serial * 5 + static_cast<std::int64_t>(brandIndex) * 3)
            % partKinds.size()];
    // The variant moves on after every third serial, so within a brand the names repeat after 60
    // items, while the codes stay distinct.
    const char* variant
        = variants[static_cast<std::size_t>(serial / 3 + static_cast<std::int64_t>(brandIndex))
            % variants.size()];
    const std::string code = brand.prefix.empty() ? "CV" + number : brand.prefix + number;
    return { id, code, std::string(kind.name) + " " + variant, kind.groupCode, kind.groupName, brand.code };
}

std::vector<std::int64_t> SampleCatalogue::brandItemIds(
    std::size_t brandIndex, std::int64_t itemCount, std::size_t limit)
{
    std::vector<std::int64_t> ids;
    const auto brandCount = static_cast<std::int64_t>(brands().size());
    // Brand index 1 in a catalogue of 12 items gets ids 2, 7 and 12, unless the limit ends the
    // list sooner.
    for (std::int64_t id = static_cast<std::int64_t>(brandIndex) + 1; id <= itemCount && ids.size() < limit;
         id += brandCount) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace portal
