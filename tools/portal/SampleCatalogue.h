#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace portal {

// A brand whose catalogue the portal offers: items coded prefix + number ("AL10042"), printed in its
// PDF catalogue without the prefix ("10042").
struct SampleBrand
{
    std::string code;
    std::string prefix;
    std::string name;
    std::string category;
    int numberBase = 0;
};

struct SampleItem
{
    std::int64_t id = 0;
    std::string code;
    std::string name;
    std::string groupCode;
    std::string groupName;
    std::string brandCode;
};

// The generated item catalogue. Item n is the same whatever the catalogue's size, so that a larger
// catalogue only adds items and the brand PDFs stay valid.
class SampleCatalogue
{
public:
    static const std::vector<SampleBrand>& brands();
    static SampleItem item(std::int64_t id);
    // The first `limit` ids of the brand's items in a catalogue of `itemCount` items.
    static std::vector<std::int64_t> brandItemIds(
        std::size_t brandIndex, std::int64_t itemCount, std::size_t limit);
};

} // namespace portal
