#pragma once
// The doubles of what the window shows at start (its visible pictures and
// its visible buttons' glyphs), begun on the other cores as soon as the
// screen's ratio is known to be above 1, before the window is made. The first
// paint above ratio 1 then takes them instead of reading them itself, so
// their decoding overlaps the window's creation instead of following it.
// Nothing else about the doubles changes: the same payloads, made the same
// way, their errors reported by the scene as before.

#include <optional>
#include <vector>

#include "assets/error.h"
#include "assets/picture/picture.h"
#include "scene/payload_source.h"
#include "scene/picture_batch.h"
#include "scene/scene_ops.h"

namespace vm::scene {

class StartDoubles {
public:
    // Starts making the double of each picture and glyph shown at start from
    // `doublePayloads`, whose bytes must stay readable while this lives.
    // `made` is called once all are made, by the thread that made the last.
    StartDoubles(const PayloadSource& doublePayloads, assets::PayloadLifetime lifetime, PayloadRelease made = {});

    // The double of image control `id`, the first time it is asked for;
    // nullopt when this batch does not hold it (or gave it already, or its
    // making failed outright: then it holds none). The first take of either
    // kind waits for the whole batch. UI thread only.
    std::optional<Result<assets::Picture>> takePicture(ControlId id);
    // The same for the glyph of button `id`.
    std::optional<Result<assets::Glyph>> takeGlyph(ControlId id);

    // The controls whose doubles are made here, in creation order.
    static std::vector<ControlId> shownImages();
    static std::vector<ControlId> shownGlyphButtons();

private:
    void join();

    std::vector<ControlId> imageIds_;
    std::vector<ControlId> glyphIds_;
    PictureBatch batch_;
    bool joined_ = false;
    std::vector<std::optional<Result<assets::Picture>>> pictures_;
    std::vector<std::optional<Result<assets::Glyph>>> glyphs_;
};

}  // namespace vm::scene
