// What every kind of figure picture promises: the catalogue's count and
// sizes, Format_ARGB32, opaque where the format has no alpha, and no two
// pictures of a kind alike.
#include <gtest/gtest.h>

#include "image_stats.h"
#include "picture_kinds.h"

namespace vm::forge::test {
namespace {

TEST(FigurePictures, EachKindHasTheCatalogueCountSizesFormatAndOpacity)
{
    for (const PictureKind& kind : kPictureKinds) {
        SCOPED_TRACE(kind.name);
        const std::vector<Subject> subjects = kind.subjects();
        ASSERT_EQ(subjects.size(), kind.count);
        for (const Subject& s : subjects) {
            SCOPED_TRACE(s.name);
            const QImage& img = painted(kind).at(s.name);
            EXPECT_EQ(img.format(), QImage::Format_ARGB32);
            EXPECT_EQ(img.size(), QSize(s.width, s.height));
            if (kind.opaque) {
                EXPECT_EQ(countAlpha(img).opaque, s.width * s.height);
            }
        }
    }
}

TEST(FigurePictures, NoTwoOfAKindAlike)
{
    for (const PictureKind& kind : kPictureKinds) {
        SCOPED_TRACE(kind.name);
        const auto& all = painted(kind);
        for (auto a = all.begin(); a != all.end(); ++a)
            for (auto b = std::next(a); b != all.end(); ++b)
                EXPECT_GT(meanDifference(a->second, b->second, kind.compared), kind.minDifference)
                    << a->first << " and " << b->first;
    }
}

}  // namespace
}  // namespace vm::forge::test
