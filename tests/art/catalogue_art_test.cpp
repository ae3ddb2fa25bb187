// Every catalogue key is painted at its size, opaque where its format is, the
// same on every run; the icon is a round badge on a clear ground.
#include <gtest/gtest.h>

#include <stdexcept>

#include "art_fixture.h"
#include "design/catalogue.h"

namespace vm::forge::test {
namespace {

TEST(CatalogueArt, EveryKeyHasItsSizeAndOpacity)
{
    for (const design::AssetEntry& entry : design::kCatalogue) {
        SCOPED_TRACE(std::string(entry.key));
        const QImage& img = painted(entry.key);
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        EXPECT_EQ(img.width(), entry.width);
        EXPECT_EQ(img.height(), entry.height);
        if (entry.format != design::Format::Png) {
            EXPECT_EQ(countWhere(img, img.rect(), [&](int x, int y) { return alphaAt(img, x, y) != 255; }), 0);
        }
    }
}

TEST(CatalogueArt, UnknownKeyIsAnError)
{
    EXPECT_THROW(paintAsset("Image99.Picture"), std::runtime_error);
    EXPECT_THROW(paintAsset("背景.Glyph"), std::runtime_error);
    EXPECT_THROW(paintAsset(""), std::runtime_error);
}

TEST(CatalogueArt, PaintingIsDeterministic)
{
    for (const char* key :
         {"背景.Picture", "Image29.Picture", "Image15.Picture", "Image21.Picture", "BitBtn27.Glyph", "BitBtn7.Glyph"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(paintAsset(key), painted(key));
    }
    EXPECT_EQ(paintIcon(), paintIcon());
}

TEST(CatalogueArt, IconIsARoundBadgeOnAClearGround)
{
    const QImage icon = paintIcon();
    ASSERT_EQ(icon.size(), QSize(256, 256));
    EXPECT_EQ(icon.format(), QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255)})
        EXPECT_EQ(alphaAt(icon, corner.x(), corner.y()), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(alphaAt(icon, 128, 128), 255);
    // Mostly badge: at least the disc's area is opaque.
    const int opaque = countWhere(icon, icon.rect(), [&](int x, int y) { return alphaAt(icon, x, y) == 255; });
    EXPECT_GT(opaque, 30000);
}

}  // namespace
}  // namespace vm::forge::test
