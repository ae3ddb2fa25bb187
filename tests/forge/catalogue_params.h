#pragma once
// The catalogue entries at each scale, for value-parameterised tests named
// after their keys (with "_2x" for the set painted at twice the size).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/catalogue.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {

// A catalogue entry as it stands in the set of `scale`: width and height
// are its size at that scale, everything else is the catalogue's.
struct AssetAt : design::AssetEntry {
    int scale = 1;
};

inline AssetAt assetAt(const design::AssetEntry& a, int scale)
{
    AssetAt at{a, scale};
    const design::PixelSize size = design::sizeAt(a, scale);
    at.width = size.width;
    at.height = size.height;
    return at;
}

// The payload file of `a` in its set.
inline std::vector<std::uint8_t> payloadFile(const AssetAt& a) { return payloadFileAt(a.key, a.scale); }

// Every entry of the given formats (all formats when none is given) at
// every scale.
inline std::vector<AssetAt> assetsOf(std::initializer_list<design::Format> formats = {})
{
    std::vector<AssetAt> out;
    for (int scale : design::kScales)
        for (const design::AssetEntry& a : design::kCatalogue)
            if (formats.size() == 0 || std::find(formats.begin(), formats.end(), a.format) != formats.end())
                out.push_back(assetAt(a, scale));
    return out;
}

struct KeyName {
    std::string operator()(const testing::TestParamInfo<AssetAt>& info) const
    {
        std::string name = testNameOf(info.param.key);
        if (info.param.scale != 1) {
            name += '_';
            name += std::to_string(info.param.scale);
            name += 'x';
        }
        return name;
    }
};

}  // namespace vm::forge::test

namespace vm::design {
// gtest prints parameters of failing cases.
inline void PrintTo(const AssetEntry& a, std::ostream* os) { *os << a.key; }
}  // namespace vm::design

namespace vm::forge::test {
inline void PrintTo(const AssetAt& a, std::ostream* os) { *os << a.key << " at scale " << a.scale; }
}  // namespace vm::forge::test
