#include "forge/pictures/forge.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QImage>

#include "design/catalogue.h"
#include "forge/art/art.h"
#include "forge/codecs/embed_sources.h"
#include "forge/codecs/file_output.h"
#include "forge/codecs/ico_writer.h"
#include "forge/codecs/payloads.h"
#include "forge/codecs/qimage_raster.h"
#include "forge/pictures/contact_sheet.h"
#include "forge/pictures/made_asset.h"

namespace vm::forge {
namespace {

constexpr std::string_view kIconFile = "MAINICON.ico";

// The painter reports a missing font (naming its Debian package) and an
// unknown key by exception; here that becomes an error naming the asset.
Result<QImage> paint(std::string_view what, auto&& painter)
{
    try {
        QImage image = painter();
        if (image.isNull())
            return Error{"painting " + std::string(what) + " gave no image"};
        return image;
    } catch (const std::exception& e) {
        return Error{"painting " + std::string(what) + " failed: " + e.what()};
    }
}

// Image1.Picture is a copy of BitBtn24.Glyph: the same bitmap file byte for
// byte, so the underlay matches the glyph drawn over it. `made` is one scale.
std::optional<Error> checkUnderlayCopy(const std::vector<MadeAsset>& made)
{
    auto payloadOf = [&](std::string_view key) -> const MadeAsset* {
        for (const MadeAsset& m : made)
            if (m.asset->key == key)
                return &m;
        return nullptr;
    };
    const MadeAsset* underlay = payloadOf("Image1.Picture");
    const MadeAsset* glyph = payloadOf("BitBtn24.Glyph");
    if (!underlay || !glyph)
        return Error{"the catalogue lacks Image1.Picture or BitBtn24.Glyph"};
    const auto a = bitmapFileOf(underlay->asset->format, underlay->payload);
    const auto b = bitmapFileOf(glyph->asset->format, glyph->payload);
    if (a.empty() || !std::equal(a.begin(), a.end(), b.begin(), b.end()))
        return Error{
            "Image1.Picture must hold the same bitmap file as BitBtn24.Glyph, but the painter "
            "gave them different pixels at scale " +
            std::to_string(underlay->scale)};
    return std::nullopt;
}

std::uint32_t crcOf(const Bytes& bytes)
{
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Where the payload files of a scale go: PAYLOAD_DIR itself at scale 1,
// PAYLOAD_DIR/2x at scale 2.
std::filesystem::path payloadDirAt(const std::filesystem::path& payloadDir, int scale)
{
    return scale == 1 ? payloadDir : payloadDir / (std::to_string(scale) + "x");
}

std::vector<EmbeddedFile> embeddedFiles(const std::filesystem::path& dir, const std::vector<MadeAsset>& made)
{
    const std::filesystem::path absolute = std::filesystem::absolute(dir);
    std::vector<EmbeddedFile> files;
    for (const MadeAsset& m : made)
        files.push_back({std::string(m.asset->key), absolute / m.asset->key,
                         static_cast<std::uint32_t>(m.payload.size()), crcOf(m.payload)});
    return files;
}

std::optional<Error> writeSources(const std::filesystem::path& dir, std::string_view stem,
                                  const Result<EmbedSources>& sources)
{
    if (!sources)
        return sources.error();
    auto asBytes = [](const std::string& s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    if (auto e = writeIfChanged(dir / (std::string(stem) + "_assets.s"), asBytes(sources.value().assembly)))
        return e;
    return writeIfChanged(dir / (std::string(stem) + "_table.cpp"), asBytes(sources.value().table));
}

std::optional<Error> writeEmbedSources(const std::filesystem::path& payloadDir, const std::filesystem::path& dir,
                                       const std::vector<MadeAsset>& single, const std::vector<MadeAsset>& twice,
                                       const Bytes& icon)
{
    std::vector<EmbeddedFile> files = embeddedFiles(payloadDir, single);
    files.push_back(
        {"", std::filesystem::absolute(payloadDir) / kIconFile, static_cast<std::uint32_t>(icon.size()), crcOf(icon)});
    if (auto e = makeDirectory(dir))
        return e;
    if (auto e = writeSources(dir, "embedded", makeEmbedSources(std::move(files))))
        return e;
    return writeSources(dir, "embedded_double",
                        makeDoubleEmbedSources(embeddedFiles(payloadDirAt(payloadDir, 2), twice)));
}

// One picture to make: a catalogue entry at a scale.
struct Job {
    const design::AssetEntry* asset;
    int scale;
};

// Painted pictures waiting for their encoder, and the encoders' results.
class EncodeQueue {
public:
    void push(std::size_t index, QImage image)
    {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            waiting_.push_back({index, std::move(image)});
        }
        ready_.notify_one();
    }
    void close()
    {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            closed_ = true;
        }
        ready_.notify_all();
    }
    // The next picture to encode, or nothing once the queue is closed and empty.
    std::optional<std::pair<std::size_t, QImage>> pop()
    {
        std::unique_lock<std::mutex> guard(lock_);
        ready_.wait(guard, [this] { return closed_ || !waiting_.empty(); });
        if (waiting_.empty())
            return std::nullopt;
        auto next = std::move(waiting_.front());
        waiting_.pop_front();
        return next;
    }

private:
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<std::pair<std::size_t, QImage>> waiting_;
    bool closed_ = false;
};

// Makes every job. The painting stays on this one thread, in job order: Qt's
// text outlines can come out differently while fonts are first used on two
// threads at once, and the art must be the same on every run. The encoding,
// about half the work, runs meanwhile on the other cores. Results are in job
// order; the first failure in that order is the one reported.
Result<std::vector<MadeAsset>> makeAll(const std::vector<Job>& jobs)
{
    std::vector<std::optional<Result<Bytes>>> payloads(jobs.size());
    std::vector<QImage> images(jobs.size());
    EncodeQueue queue;
    auto encode = [&] {
        while (auto next = queue.pop()) {
            const Job& job = jobs[next->first];
            payloads[next->first] = encodePayload(*job.asset, toRaster(next->second), job.scale);
        }
    };
    const unsigned encoders = std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < encoders; ++t)
        threads.emplace_back(encode);

    std::optional<Error> failed;
    for (std::size_t i = 0; i < jobs.size() && !failed; ++i) {
        Result<QImage> image = paint(jobs[i].asset->key, [&] { return paintAsset(jobs[i].asset->key, jobs[i].scale); });
        if (!image) {
            failed = image.error();
            break;
        }
        images[i] = image.value();
        queue.push(i, std::move(image.value()));
    }
    queue.close();
    for (std::thread& t : threads)
        t.join();

    std::vector<MadeAsset> made;
    made.reserve(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!payloads[i])  // never painted: the painting failed here
            return *failed;
        if (!*payloads[i])
            return payloads[i]->error();
        made.push_back({jobs[i].asset, jobs[i].scale, std::move(images[i]), std::move(payloads[i]->value())});
    }
    return made;
}

}  // namespace

std::optional<Error> runForge(const ForgeOptions& options)
{
    // Each scale's set in catalogue order, scale 1 first.
    std::vector<Job> jobs;
    for (int scale : design::kScales)
        for (const design::AssetEntry& asset : design::kCatalogue)
            jobs.push_back({&asset, scale});
    Result<std::vector<MadeAsset>> all = makeAll(jobs);
    if (!all)
        return all.error();
    std::vector<MadeAsset> sets[std::size(design::kScales)];
    for (MadeAsset& m : all.value()) {
        const std::size_t s = static_cast<std::size_t>(
            std::find(std::begin(design::kScales), std::end(design::kScales), m.scale) - std::begin(design::kScales));
        sets[s].push_back(std::move(m));
    }
    for (const std::vector<MadeAsset>& set : sets)
        if (auto e = checkUnderlayCopy(set))
            return e;

    Result<QImage> iconImage = paint(kIconFile, [] { return paintIcon(); });
    if (!iconImage)
        return iconImage.error();
    Result<Bytes> icon = encodeIcon(toRaster(iconImage.value()));
    if (!icon)
        return Error{"MAINICON: " + icon.error().message};

    for (std::size_t s = 0; s < std::size(design::kScales); ++s) {
        const std::filesystem::path dir = payloadDirAt(options.payloadDir, design::kScales[s]);
        if (auto e = makeDirectory(dir))
            return e;
        for (const MadeAsset& m : sets[s])
            if (auto e = writeIfChanged(dir / m.asset->key, m.payload))
                return e;
    }
    if (auto e = writeIfChanged(options.payloadDir / kIconFile, icon.value()))
        return e;

    if (options.embedDir)
        if (auto e = writeEmbedSources(options.payloadDir, *options.embedDir, sets[0], sets[1], icon.value()))
            return e;
    if (options.sheetDir)
        for (std::size_t s = 0; s < std::size(design::kScales); ++s)
            if (auto e = writeContactSheets(*options.sheetDir, sets[s], design::kScales[s]))
                return e;
    return std::nullopt;
}

}  // namespace vm::forge
