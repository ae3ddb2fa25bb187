#include "forge/art/figure/thumbnail_cache.h"

#include <map>
#include <mutex>
#include <string>

#include "forge/art/figure/portraits.h"

namespace vm::forge {

const QImage& cachedHeadThumbnail(std::string_view character)
{
    static std::mutex lock;
    static std::map<std::string, QImage, std::less<>> cache;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(character);
    if (it == cache.end())
        it = cache.emplace(std::string(character),
                           paintHeadThumbnail(character).convertToFormat(QImage::Format_ARGB32))
                 .first;
    return it->second;
}

}  // namespace vm::forge
