#pragma once
// The painter's image of an asset at a scale, painted once per test process.

#include <QImage>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "forge/art/art.h"

namespace vm::forge::test {

inline const QImage& painted(std::string_view key, int scale = 1)
{
    static std::map<std::pair<std::string, int>, QImage> cache;
    const std::pair<std::string, int> id(key, scale);
    auto it = cache.find(id);
    if (it == cache.end())
        it = cache.emplace(id, paintAsset(key, scale).convertToFormat(QImage::Format_ARGB32)).first;
    return it->second;
}

}  // namespace vm::forge::test
