#include "scene/start_doubles.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "scene/asset_key.h"

namespace vm::scene {

namespace {

// On screen when the window first shows: visible itself, and its parent too.
bool shownAtStart(const ControlDesign& d)
{
    return d.visibleAtStart && (d.parent == kWindow || kDesign[d.parent].visibleAtStart);
}

std::vector<ControlId> shownWhere(bool (*kindOf)(const ControlDesign&))
{
    std::vector<ControlId> ids;
    for (ControlId id = 0; id < kControlCount; ++id)
        if (kindOf(kDesign[id]) && shownAtStart(kDesign[id]))
            ids.push_back(id);
    return ids;
}

std::vector<std::span<const std::uint8_t>> payloadsOf(const std::vector<ControlId>& ids, const PayloadSource& payloads)
{
    std::vector<std::span<const std::uint8_t>> spans;
    spans.reserve(ids.size());
    for (ControlId id : ids)
        spans.push_back(payloads(assetKey(kDesign[id])));
    return spans;
}

// Moves out the item of `id`, once.
template <class T>
std::optional<T> takeOnce(const std::vector<ControlId>& ids, std::vector<std::optional<T>>& items, ControlId id)
{
    const auto at = std::find(ids.begin(), ids.end(), id);
    const auto index = static_cast<std::size_t>(std::distance(ids.begin(), at));
    if (at == ids.end() || index >= items.size())  // not held, or the batch failed
        return std::nullopt;
    auto& item = items[index];
    std::optional<T> taken = std::move(item);
    item.reset();
    return taken;
}

}  // namespace

std::vector<ControlId> StartDoubles::shownImages()
{
    return shownWhere([](const ControlDesign& d) { return d.kind == Kind::Image; });
}

std::vector<ControlId> StartDoubles::shownGlyphButtons()
{
    return shownWhere([](const ControlDesign& d) { return d.kind == Kind::BitBtn && d.picture == PictureProp::Glyph; });
}

StartDoubles::StartDoubles(const PayloadSource& doublePayloads, assets::PayloadLifetime lifetime, PayloadRelease made)
    : imageIds_(shownImages()), glyphIds_(shownGlyphButtons()),
      batch_(payloadsOf(imageIds_, doublePayloads), lifetime, std::move(made), payloadsOf(glyphIds_, doublePayloads))
{
}

void StartDoubles::join()
{
    if (joined_)
        return;
    joined_ = true;
    // A helper that failed outright (out of memory) leaves nothing to give:
    // every take then answers "not held", and the paint makes each double
    // itself, as it does without an early batch.
    std::vector<Result<assets::Picture>> pictures;
    try {
        pictures = batch_.take();
    } catch (const std::exception&) {
        return;
    }
    for (auto& picture : pictures)
        pictures_.emplace_back(std::move(picture));
    for (auto& glyph : batch_.takeGlyphs())
        glyphs_.emplace_back(std::move(glyph));
}

std::optional<Result<assets::Picture>> StartDoubles::takePicture(ControlId id)
{
    join();
    return takeOnce(imageIds_, pictures_, id);
}

std::optional<Result<assets::Glyph>> StartDoubles::takeGlyph(ControlId id)
{
    join();
    return takeOnce(glyphIds_, glyphs_, id);
}

}  // namespace vm::scene
