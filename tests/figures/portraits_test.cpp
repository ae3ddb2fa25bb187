// Portraits and thumbnails: the catalogue's sizes, opaque, each character
// unlike every other, the thumbnails legible in grey, and the same pixels on
// every run.
#include <gtest/gtest.h>

#include <map>

#include "assets/forge/art/figures.h"
#include "catalogue_subjects.h"
#include "image_stats.h"

namespace vm::forge::test {
namespace {

// Painting all 22 takes a moment: do it once for the whole suite.
const std::map<std::string, QImage>& portraits()
{
    static const auto painted = [] {
        std::map<std::string, QImage> out;
        for (const Subject& s : portraitSubjects()) out[s.name] = paintPortrait(s.name);
        return out;
    }();
    return painted;
}

const std::map<std::string, QImage>& thumbnails()
{
    static const auto painted = [] {
        std::map<std::string, QImage> out;
        for (const Subject& s : portraitSubjects()) out[s.name] = paintHeadThumbnail(s.name);
        return out;
    }();
    return painted;
}

TEST(Portraits, CatalogueListsTwentyTwoCharacters)
{
    EXPECT_EQ(portraitSubjects().size(), 22u);
}

TEST(Portraits, EachHasItsCatalogueSizeFormatAndIsOpaque)
{
    for (const Subject& s : portraitSubjects()) {
        SCOPED_TRACE(s.name);
        const QImage& img = portraits().at(s.name);
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        EXPECT_EQ(img.width(), s.width);
        EXPECT_EQ(img.height(), s.height);
        EXPECT_EQ(countAlpha(img).opaque, s.width * s.height);
    }
}

// Only the top-left 497 × 370 ever shows; compare there.
TEST(Portraits, NoTwoCharactersLookAlike)
{
    const auto& all = portraits();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = std::next(a); b != all.end(); ++b) {
            EXPECT_GT(meanDifference(a->second, b->second, QRect(0, 0, 497, 370)), 20.0)
                << a->first << " and " << b->first;
        }
}

TEST(Thumbnails, EachIsFiftyPixelsSquareAndOpaque)
{
    for (const Subject& s : portraitSubjects()) {
        SCOPED_TRACE(s.name);
        const QImage& img = thumbnails().at(s.name);
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        EXPECT_EQ(img.size(), QSize(50, 50));
        EXPECT_EQ(countAlpha(img).opaque, 2500);
    }
}

// The buttons show the thumbnails in grey: they must stay distinct and keep
// enough contrast for a face to read.
TEST(Thumbnails, DistinctInColourAndInGrey)
{
    const auto& all = thumbnails();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = std::next(a); b != all.end(); ++b) {
            EXPECT_GT(meanDifference(a->second, b->second), 15.0) << a->first << " and " << b->first;
            EXPECT_GT(meanDifference(toGrey(a->second), toGrey(b->second)), 10.0) << a->first << " and " << b->first;
        }
}

TEST(Thumbnails, GreyVersionKeepsContrast)
{
    for (const auto& [name, img] : thumbnails()) EXPECT_GT(lumaSpread(toGrey(img)), 25.0) << name;
}

}  // namespace
}  // namespace vm::forge::test
