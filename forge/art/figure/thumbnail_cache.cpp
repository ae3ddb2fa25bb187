/*
 * Paints a head thumbnail at the first request for its name and scale, and answers later requests
 * from a map guarded by one lock.
 */
#include "forge/art/figure/thumbnail_cache.h"

#include <map>
#include <mutex>
#include <string>

#include "forge/art/figure/portraits.h"

namespace vm::forge {

const QImage& cachedHeadThumbnail(std::string_view character, int scale)
{
    static std::mutex lock;
    static std::map<std::pair<std::string, int>, QImage> cache;
    const std::lock_guard<std::mutex> guard(lock);
    const std::pair<std::string, int> key(character, scale);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, paintHeadThumbnail(character, scale).convertToFormat(QImage::Format_ARGB32)).first;
    // Map entries never move and none is erased, so the reference stays valid after unlocking.
    return it->second;
}

}  // namespace vm::forge
