#pragma once

#include "SampleCatalogue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace portal {

// Writes a brand's PDF catalogue as the client's code finder meets real ones: item codes printed
// without the brand prefix as whole words, some of them twice, some only inside longer words
// ("10150-X", a kit variant), on pages of different sizes, one with an offset MediaBox and one
// rotated; a few catalogue items are not printed at all.
class BrandCatalogueWriter
{
public:
    static void write(
        const SampleBrand& brand, const std::vector<SampleItem>& items, const std::filesystem::path& path);
    // The code as printed: the item code with every occurrence of the brand prefix removed.
    static std::string printedCode(const SampleBrand& brand, const std::string& itemCode);
    // How many items a catalogue features at most.
    static constexpr std::size_t featuredItems = 40;
};

} // namespace portal
