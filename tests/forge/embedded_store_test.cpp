// The payloads built into the program, both sets, are found by key and are
// exactly the files the forge wrote; nothing else is found. Their pages can
// be given back and read again, and reading the set at scale 1 never brings
// in a page of the set at twice the size.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

// The payload of `key` built in for the set of `scale`.
std::span<const std::uint8_t> embeddedAt(std::string_view key, int scale)
{
    return scale == 1 ? assets::embeddedPayload(key) : assets::embeddedDoublePayload(key);
}

TEST(EmbeddedStore, EveryCatalogueKeyIsTheForgedFileAtEveryScale)
{
    for (const int scale : design::kScales) {
        std::size_t total = 0;
        for (const design::AssetEntry& asset : design::kCatalogue) {
            SCOPED_TRACE(testing::Message() << asset.key << " at scale " << scale);
            const auto embedded = embeddedAt(asset.key, scale);
            const auto file = payloadFileAt(asset.key, scale);
            ASSERT_FALSE(file.empty());
            EXPECT_TRUE(sameBytes(embedded, file))
                << embedded.size() << " bytes embedded, " << file.size() << " in the file";
            total += embedded.size();
        }
        EXPECT_GT(total, 0u);
    }
}

TEST(EmbeddedStore, IconIsTheForgedIconFile)
{
    EXPECT_TRUE(sameBytes(assets::embeddedIcon(), payloadFile("MAINICON.ico")));
}

TEST(EmbeddedStore, TablesHoldExactlyTheCatalogueSortedForBinarySearch)
{
    using namespace assets::embedded;
    for (const std::span<const EmbeddedEntry> entries :
         {std::span(kPayloads, kPayloadCount), std::span(kDoublePayloads, kDoublePayloadCount)}) {
        ASSERT_EQ(entries.size(), design::kCatalogue.size());
        EXPECT_TRUE(
            std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; }));
        for (const auto& e : entries) {
            EXPECT_NE(design::findAsset(e.key), nullptr) << e.key;
            EXPECT_LT(e.begin, e.end) << e.key;
        }
    }
}

// Keys that are near misses of real ones: case, prefixes, suffixes, the
// other property, the bare control name, and the icon's own file name.
TEST(EmbeddedStore, UnknownKeysFindNothing)
{
    // clang-format off
    const std::string_view misses[] = {
        "", "背景", "背景.picture", "背景.Picture ", " 背景.Picture", "背景.Glyph", "Image29.Pictur",
        "Image29.Picture.", "image29.Picture", "BitBtn28.Glyph", "BitBtn24.Picture", "MAINICON.ico",
        "MAINICON", std::string_view("BitBtn1.Glyph\0", 14), "Arvenel主题诗", "ZZZ", "\xff",
    };
    // clang-format on
    for (std::string_view key : misses) {
        EXPECT_TRUE(assets::embeddedPayload(key).empty()) << "found '" << key << "'";
        EXPECT_TRUE(assets::embeddedDoublePayload(key).empty()) << "found '" << key << "' at scale 2";
    }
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

// Whether the page holding `p` is mapped into this process now: bit 63 of
// its /proc/self/pagemap entry. (mincore would not tell: for a file mapping
// it reports the file's page cache, which keeps the pages.)
bool pagePresent(int pagemap, const void* p)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::uint64_t entry = 0;
    const auto offset = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(p) / page * sizeof entry);
    if (pread(pagemap, &entry, sizeof entry, offset) != static_cast<ssize_t>(sizeof entry))
        return true;  // unreadable: count it as kept, so the test fails
    return (entry >> 63) != 0;
}

// Counts the pages wholly inside a payload that are mapped in.
std::size_t presentInteriorPages(int pagemap, std::span<const std::uint8_t> bytes)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
    const auto last = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size()) / page * page;
    std::size_t present = 0;
    for (auto a = first; a < last; a += page)
        present += pagePresent(pagemap, reinterpret_cast<const void*>(a)) ? 1 : 0;
    return present;
}

// Read every payload of both sets, give the pages back, check none of their
// interior pages is mapped any more, then read them all again: the same bytes
// as the files.
TEST(EmbeddedStore, GivenBackPagesLeaveTheProcessAndReadBackUnchanged)
{
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(pagemap, 0) << "no /proc/self/pagemap";
    std::vector<std::span<const std::uint8_t>> payloads{assets::embeddedIcon()};
    for (const design::AssetEntry& asset : design::kCatalogue) {
        payloads.push_back(assets::embeddedPayload(asset.key));
        payloads.push_back(assets::embeddedDoublePayload(asset.key));
    }

    std::size_t presentBefore = 0;
    for (const auto& p : payloads) {
        volatile std::uint8_t sink = 0;
        for (std::uint8_t b : p)
            sink = sink ^ b;  // every byte read, so every page is in
        presentBefore += presentInteriorPages(pagemap, p);
    }
    EXPECT_GT(presentBefore, 3000u);  // about 16 MB of payloads

    EXPECT_GE(assets::releaseEmbeddedPages(), presentBefore * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    for (const int scale : design::kScales)
        for (const design::AssetEntry& asset : design::kCatalogue)
            EXPECT_EQ(presentInteriorPages(pagemap, embeddedAt(asset.key, scale)), 0u) << asset.key << " " << scale;
    EXPECT_EQ(presentInteriorPages(pagemap, assets::embeddedIcon()), 0u);

    for (const int scale : design::kScales)
        for (const design::AssetEntry& asset : design::kCatalogue)
            EXPECT_TRUE(sameBytes(embeddedAt(asset.key, scale), payloadFileAt(asset.key, scale))) << asset.key;
    EXPECT_TRUE(sameBytes(assets::embeddedIcon(), payloadFile("MAINICON.ico")));
    close(pagemap);
}

// A window shown at scale 1 reads the set at scale 1 and the icon: with every
// page given back first, reading all of those brings in no page of the set at
// twice the size, not even at the ends where the two sets meet.
TEST(EmbeddedStore, ReadingTheSetAtScaleOneTouchesNoPageOfTheSetAtTwice)
{
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(pagemap, 0) << "no /proc/self/pagemap";
    assets::releaseEmbeddedPages();
    volatile std::uint8_t sink = 0;
    for (const auto& p : {assets::embeddedIcon()})
        for (std::uint8_t b : p)
            sink = sink ^ b;
    for (const design::AssetEntry& asset : design::kCatalogue)
        for (std::uint8_t b : assets::embeddedPayload(asset.key))
            sink = sink ^ b;

    // Whole pages here, ends included: the set at twice the size owns them.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::size_t present = 0, pages = 0;
    for (const design::AssetEntry& asset : design::kCatalogue) {
        const auto bytes = assets::embeddedDoublePayload(asset.key);
        const auto first = reinterpret_cast<std::uintptr_t>(bytes.data()) / page * page;
        for (auto a = first; a < reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size()); a += page, ++pages)
            present += pagePresent(pagemap, reinterpret_cast<const void*>(a)) ? 1 : 0;
    }
    EXPECT_GT(pages, 2000u);
    EXPECT_EQ(present, 0u);
    close(pagemap);
}

}  // namespace
}  // namespace vm::forge::test
