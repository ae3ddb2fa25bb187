#pragma once
// The painter's image of an asset, painted once per test process.

#include <QImage>
#include <map>
#include <string>
#include <string_view>

#include "forge/art/art.h"

namespace vm::forge::test {

inline const QImage& painted(std::string_view key)
{
    static std::map<std::string, QImage, std::less<>> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(std::string(key), paintAsset(key).convertToFormat(QImage::Format_ARGB32)).first;
    return it->second;
}

}  // namespace vm::forge::test
