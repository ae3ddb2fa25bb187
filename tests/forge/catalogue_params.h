#pragma once
// The catalogue entries of one format, for value-parameterised tests named
// after their keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/catalogue.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {

inline std::vector<design::AssetEntry> assetsOf(std::initializer_list<design::Format> formats)
{
    std::vector<design::AssetEntry> out;
    for (const design::AssetEntry& a : design::kCatalogue)
        for (design::Format f : formats)
            if (a.format == f)
                out.push_back(a);
    return out;
}

struct KeyName {
    std::string operator()(const testing::TestParamInfo<design::AssetEntry>& info) const
    {
        return testNameOf(info.param.key);
    }
};

}  // namespace vm::forge::test

namespace vm::design {
// gtest prints parameters of failing cases.
inline void PrintTo(const AssetEntry& a, std::ostream* os) { *os << a.key; }
}  // namespace vm::design
