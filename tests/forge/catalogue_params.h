#pragma once
// The catalogue entries of one format, for value-parameterised tests named
// after their keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {

inline std::vector<assets::AssetEntry> assetsOf(std::initializer_list<assets::Format> formats)
{
    std::vector<assets::AssetEntry> out;
    for (const assets::AssetEntry& a : assets::kCatalogue)
        for (assets::Format f : formats)
            if (a.format == f)
                out.push_back(a);
    return out;
}

struct KeyName {
    std::string operator()(const testing::TestParamInfo<assets::AssetEntry>& info) const
    {
        return testNameOf(info.param.key);
    }
};

}  // namespace vm::forge::test

namespace vm::assets {
// gtest prints parameters of failing cases.
inline void PrintTo(const AssetEntry& a, std::ostream* os) { *os << a.key; }
}  // namespace vm::assets
