#pragma once
// Makes many pictures at once on the machine's cores, for the window's
// creation: PNG and BMP pictures (and button glyphs, when given) are decoded
// when made, and the window waits for all of them before it shows, so
// spreading them over the cores shortens the start. A batch may be started
// before the window is made, even before the application object, so the
// decoding overlaps Qt's own start; nothing of it runs once take() returns.

#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "assets/error.h"
#include "assets/picture/picture.h"
#include "scene/payload_source.h"

namespace vm::scene {

class PictureBatch {
public:
    // Starts making the picture of each payload, as assets::Picture::fromPayload
    // makes it, and the glyph of each glyph payload, as assets::Glyph::fromPayload
    // makes it, on helper threads; the thread that calls take() joins them.
    // The payloads' bytes must stay readable until take() returns or the
    // batch is destroyed. `made`, when given, is called once every picture
    // and glyph is made, by the thread that made the last one.
    PictureBatch(std::vector<std::span<const std::uint8_t>> payloads, assets::PayloadLifetime lifetime,
                 PayloadRelease made = {}, std::vector<std::span<const std::uint8_t>> glyphPayloads = {});
    // A batch never taken stops at each thread's next picture and waits.
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    // Every picture, in the order given (a failure is that payload's Error),
    // once all are made. An exception thrown while making one is thrown
    // here, after every thread has stopped. Call it once.
    std::vector<Result<assets::Picture>> take();

    // How many glyph payloads the batch was given.
    std::size_t glyphCount() const;
    // Every glyph, in the order given; call it once, after take().
    std::vector<Result<assets::Glyph>> takeGlyphs();

private:
    struct Work;
    std::unique_ptr<Work> work_;  // shared with the threads, so it never moves
    std::vector<std::jthread> threads_;
};

// The whole batch at once, on this thread and helpers.
std::vector<Result<assets::Picture>> makePictures(std::span<const std::span<const std::uint8_t>> payloads,
                                                  assets::PayloadLifetime lifetime);

}  // namespace vm::scene
