#include "scene/picture_batch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <system_error>

#include "assets/pixel_arena.h"

namespace vm::scene {

namespace {

// More threads than this gain nothing on the window's few dozen pictures.
constexpr unsigned kMaxThreads = 4;

}  // namespace

struct PictureBatch::Work {
    // Pictures first, then glyphs: item k < pictureCount is a picture.
    std::vector<std::span<const std::uint8_t>> payloads;
    std::size_t pictureCount = 0;
    assets::PayloadLifetime lifetime;
    std::vector<std::optional<Result<assets::Picture>>> made;
    std::vector<std::optional<Result<assets::Glyph>>> glyphs;
    std::vector<std::size_t> order;
    // Every picture's pixel buffer, packed into one mapping in huge pages
    // where the kernel gives them: thousands of page faults fewer at start.
    std::vector<std::size_t> pixelBytes;
    std::optional<assets::PixelArena> arena;
    PayloadRelease whenMade;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::exception_ptr thrown;
    std::mutex thrownLock;

    void stop() { next.store(payloads.size(), std::memory_order_relaxed); }

    void make(std::size_t item)
    {
        if (item < pictureCount) {
            const assets::ArenaReservation share(*arena, pixelBytes[item]);
            made[item].emplace(assets::Picture::fromPayload(payloads[item], lifetime));
        } else {
            glyphs[item - pictureCount].emplace(assets::Glyph::fromPayload(payloads[item]));
        }
    }

    void run()
    {
        const std::size_t n = payloads.size();
        for (std::size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < n;) {
            try {
                make(order[k]);
                if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == n && whenMade)
                    whenMade();
            } catch (...) {
                const std::lock_guard lock(thrownLock);
                if (!thrown)
                    thrown = std::current_exception();
                stop();  // the others stop at their next picture
            }
        }
    }
};

PictureBatch::PictureBatch(std::vector<std::span<const std::uint8_t>> payloads, assets::PayloadLifetime lifetime,
                           PayloadRelease made, std::vector<std::span<const std::uint8_t>> glyphPayloads)
    : work_(std::make_unique<Work>())
{
    Work& w = *work_;
    w.payloads = std::move(payloads);
    w.pictureCount = w.payloads.size();
    w.payloads.insert(w.payloads.end(), glyphPayloads.begin(), glyphPayloads.end());
    w.lifetime = lifetime;
    w.whenMade = std::move(made);
    const std::size_t n = w.payloads.size();
    w.made.resize(w.pictureCount);
    w.glyphs.resize(n - w.pictureCount);
    w.pixelBytes.reserve(w.pictureCount);
    for (std::size_t k = 0; k < w.pictureCount; ++k)
        w.pixelBytes.push_back(assets::Picture::pixelBufferBytes(w.payloads[k]));
    w.arena.emplace(w.pixelBytes);

    // Largest payloads first, so no thread is left with a big picture at the end.
    w.order.resize(n);
    std::iota(w.order.begin(), w.order.end(), std::size_t{0});
    std::stable_sort(w.order.begin(), w.order.end(),
                     [&](std::size_t a, std::size_t b) { return w.payloads[a].size() > w.payloads[b].size(); });

    // One core is left to the caller, which joins the work in take().
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>(std::min(cores, kMaxThreads), n)) - (n > 0);
    threads_.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t) {
        try {
            threads_.emplace_back([&w] { w.run(); });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running and the caller do it all
        }
    }
}

PictureBatch::~PictureBatch()
{
    if (work_)
        work_->stop();
    threads_.clear();  // joins
}

std::vector<Result<assets::Picture>> PictureBatch::take()
{
    Work& w = *work_;
    w.run();
    threads_.clear();  // every thread has joined here
    if (w.thrown)
        std::rethrow_exception(w.thrown);

    std::vector<Result<assets::Picture>> pictures;
    pictures.reserve(w.made.size());
    for (auto& picture : w.made)
        pictures.push_back(std::move(*picture));
    return pictures;
}

std::size_t PictureBatch::glyphCount() const { return work_->glyphs.size(); }

std::vector<Result<assets::Glyph>> PictureBatch::takeGlyphs()
{
    std::vector<Result<assets::Glyph>> glyphs;
    glyphs.reserve(work_->glyphs.size());
    for (auto& glyph : work_->glyphs)
        glyphs.push_back(std::move(*glyph));
    return glyphs;
}

std::vector<Result<assets::Picture>> makePictures(std::span<const std::span<const std::uint8_t>> payloads,
                                                  assets::PayloadLifetime lifetime)
{
    return PictureBatch({payloads.begin(), payloads.end()}, lifetime).take();
}

}  // namespace vm::scene
