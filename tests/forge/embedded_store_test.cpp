// The payloads built into the program are found by key and are exactly the
// files the forge wrote; nothing else is found.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/catalogue.h"
#include "assets/embedded/asset_store.h"
#include "assets/embedded/embedded_table.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {
namespace {

bool sameBytes(std::span<const std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

TEST(EmbeddedStore, EveryCatalogueKeyIsTheForgedFile)
{
    std::size_t total = 0;
    for (const design::AssetEntry& asset : design::kCatalogue) {
        SCOPED_TRACE(std::string(asset.key));
        const auto embedded = assets::embeddedPayload(asset.key);
        const auto file = payloadFile(asset.key);
        ASSERT_FALSE(file.empty());
        EXPECT_TRUE(sameBytes(embedded, file)) << embedded.size() << " bytes embedded, " << file.size() << " in the file";
        total += embedded.size();
    }
    EXPECT_GT(total, 0u);
}

TEST(EmbeddedStore, IconIsTheForgedIconFile)
{
    EXPECT_TRUE(sameBytes(assets::embeddedIcon(), payloadFile("MAINICON.ico")));
}

TEST(EmbeddedStore, TableHoldsExactlyTheCatalogueSortedForBinarySearch)
{
    using assets::embedded::kPayloadCount;
    using assets::embedded::kPayloads;
    ASSERT_EQ(kPayloadCount, design::kCatalogue.size());
    const std::span entries(kPayloads, kPayloadCount);
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const auto& a, const auto& b) { return a.key < b.key; }));
    for (const auto& e : entries) {
        EXPECT_NE(design::findAsset(e.key), nullptr) << e.key;
        EXPECT_LT(e.begin, e.end) << e.key;
    }
}

// Keys that are near misses of real ones: case, prefixes, suffixes, the
// other property, the bare control name, and the icon's own file name.
TEST(EmbeddedStore, UnknownKeysFindNothing)
{
    const std::string_view misses[] = {
        "", "背景", "背景.picture", "背景.Picture ", " 背景.Picture", "背景.Glyph", "Image29.Pictur",
        "Image29.Picture.", "image29.Picture", "BitBtn28.Glyph", "BitBtn24.Picture", "MAINICON.ico",
        "MAINICON", std::string_view("BitBtn1.Glyph\0", 14), "Arvenel主题诗", "ZZZ", "\xff",
    };
    for (std::string_view key : misses)
        EXPECT_TRUE(assets::embeddedPayload(key).empty()) << "found '" << key << "'";
}

TEST(EmbeddedStore, FirstAndLastKeysInSortOrderAreFound)
{
    std::vector<std::string_view> keys;
    for (const auto& asset : design::kCatalogue)
        keys.push_back(asset.key);
    std::sort(keys.begin(), keys.end());
    EXPECT_FALSE(assets::embeddedPayload(keys.front()).empty());
    EXPECT_FALSE(assets::embeddedPayload(keys.back()).empty());
}

}  // namespace
}  // namespace vm::forge::test
