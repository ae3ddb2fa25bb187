// Head thumbnails as the character buttons show them: in grey, where they
// must stay distinct and keep enough contrast for a face to read.
#include <gtest/gtest.h>

#include "image_stats.h"
#include "picture_kinds.h"

namespace vm::forge::test {
namespace {

const std::map<std::string, QImage>& thumbnails() { return painted(pictureKind("thumbnail")); }

TEST(Thumbnails, DistinctInGrey)
{
    const auto& all = thumbnails();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = std::next(a); b != all.end(); ++b)
            EXPECT_GT(meanDifference(toGrey(a->second), toGrey(b->second)), 10.0) << a->first << " and " << b->first;
}

TEST(Thumbnails, GreyVersionKeepsContrast)
{
    for (const auto& [name, img] : thumbnails())
        EXPECT_GT(lumaSpread(toGrey(img)), 25.0) << name;
}

}  // namespace
}  // namespace vm::forge::test
