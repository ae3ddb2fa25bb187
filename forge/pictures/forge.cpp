#include "forge/pictures/forge.h"

#include <zlib.h>

#include <algorithm>
#include <exception>
#include <string>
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
// byte, so the underlay matches the glyph drawn over it.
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
        return Error{"Image1.Picture must hold the same bitmap file as BitBtn24.Glyph, but the painter "
                     "gave them different pixels"};
    return std::nullopt;
}

std::uint32_t crcOf(const Bytes& bytes)
{
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::optional<Error> writeEmbedSources(const std::filesystem::path& payloadDir, const std::filesystem::path& dir,
                                       const std::vector<MadeAsset>& made, const Bytes& icon)
{
    const std::filesystem::path absPayloads = std::filesystem::absolute(payloadDir);
    std::vector<EmbeddedFile> files;
    files.push_back({"", absPayloads / kIconFile, static_cast<std::uint32_t>(icon.size()), crcOf(icon)});
    for (const MadeAsset& m : made)
        files.push_back({std::string(m.asset->key), absPayloads / m.asset->key,
                         static_cast<std::uint32_t>(m.payload.size()), crcOf(m.payload)});
    Result<EmbedSources> sources = makeEmbedSources(std::move(files));
    if (!sources)
        return sources.error();
    if (auto e = makeDirectory(dir))
        return e;
    auto asBytes = [](const std::string& s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    if (auto e = writeIfChanged(dir / "embedded_assets.s", asBytes(sources.value().assembly)))
        return e;
    return writeIfChanged(dir / "embedded_table.cpp", asBytes(sources.value().table));
}

}  // namespace

std::optional<Error> runForge(const ForgeOptions& options)
{
    std::vector<MadeAsset> made;
    made.reserve(design::kCatalogue.size());
    for (const design::AssetEntry& asset : design::kCatalogue) {
        Result<QImage> image = paint(asset.key, [&] { return paintAsset(asset.key); });
        if (!image)
            return image.error();
        Result<Bytes> payload = encodePayload(asset, toRaster(image.value()));
        if (!payload)
            return payload.error();
        made.push_back({&asset, std::move(image.value()), std::move(payload.value())});
    }
    if (auto e = checkUnderlayCopy(made))
        return e;

    Result<QImage> iconImage = paint(kIconFile, [] { return paintIcon(); });
    if (!iconImage)
        return iconImage.error();
    Result<Bytes> icon = encodeIcon(toRaster(iconImage.value()));
    if (!icon)
        return Error{"MAINICON: " + icon.error().message};

    if (auto e = makeDirectory(options.payloadDir))
        return e;
    for (const MadeAsset& m : made)
        if (auto e = writeIfChanged(options.payloadDir / m.asset->key, m.payload))
            return e;
    if (auto e = writeIfChanged(options.payloadDir / kIconFile, icon.value()))
        return e;

    if (options.embedDir)
        if (auto e = writeEmbedSources(options.payloadDir, *options.embedDir, made, icon.value()))
            return e;
    if (options.sheetDir)
        if (auto e = writeContactSheets(*options.sheetDir, made))
            return e;
    return std::nullopt;
}

}  // namespace vm::forge
