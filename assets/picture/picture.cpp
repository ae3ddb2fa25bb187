#include "assets/picture/picture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "assets/picture/blend.h"
#include "assets/picture/bmp_decoder.h"
#include "assets/picture/copy_rows.h"
#include "assets/picture/jpeg_decoder.h"
#include "assets/picture/payload.h"
#include "assets/picture/resample.h"
#include "assets/png/png_decoder.h"

namespace vm::assets {

// A JPEG picture: the stream and its header facts from the start; the
// raster from its first draw on, made once and shared by every copy. The
// stream is a view of `owned` or of bytes that live as long as the program.
struct JpegData {
    std::vector<std::uint8_t> owned;
    std::span<const std::uint8_t> stream;
    JpegHeader header;
    bool decodeTried = false;
    int decodeRuns = 0;
    JpegRaster raster;
};

// A picture resampled from another: straight 0xAARRGGBB pixels, `rows` of
// them from the top (fewer than the height for a damaged JPEG's copy).
struct Resampled {
    std::vector<std::uint32_t> pixels;
    int rows = 0;
};

struct Picture::State {
    PictureFormat format = PictureFormat::Empty;
    int width = 0;
    int height = 0;
    std::variant<std::monostate, JpegData, png::Image, BmpImage, Resampled> data;
};

namespace {

// The region of a width × height picture placed at (x, y) that may be drawn.
Rect drawArea(const Surface& surface, const Rect& clip, int x, int y, int width, int height)
{
    return Rect{x, y, width, height}.intersected(clip).intersected(surface.bounds());
}

}  // namespace

std::size_t Picture::pixelBufferBytes(std::span<const std::uint8_t> payload)
{
    const auto view = readPicturePayload(payload);
    return view && view.value().kind == PayloadKind::Png ? png::pixelBufferBytes(view.value().stream) : 0;
}

Picture::Picture() = default;

Result<Picture> Picture::fromPayload(std::span<const std::uint8_t> payload, PayloadLifetime lifetime)
{
    auto view = readPicturePayload(payload);
    if (!view)
        return view.error();
    const auto& [kind, tag, stream] = view.value();

    Picture picture;
    if (kind == PayloadKind::Unknown)
        return picture;
    if (kind != PayloadKind::Png && stream.empty())
        return picture;  // length 0

    auto state = std::make_shared<State>();
    switch (kind) {
    case PayloadKind::Jpeg: {
        auto header = readJpegHeader(stream);
        if (!header)
            return header.error();
        state->format = PictureFormat::Jpeg;
        state->width = header.value().width;
        state->height = header.value().height;
        auto& jpeg = state->data.emplace<JpegData>();
        if (lifetime == PayloadLifetime::Static) {
            jpeg.stream = stream;
        } else {
            jpeg.owned.assign(stream.begin(), stream.end());
            jpeg.stream = jpeg.owned;
        }
        jpeg.header = header.value();
        break;
    }
    case PayloadKind::Png: {
        auto image = png::decode(stream);
        if (!image)
            return image.error();  // already reads "PNG: <what> in chunk <type> at offset <n>"
        state->format = PictureFormat::Png;
        state->width = image.value().width;
        state->height = image.value().height;
        state->data = std::move(image).value();
        break;
    }
    case PayloadKind::Bmp: {
        auto image = decodeBmp(stream);
        if (!image)
            return image.error();
        state->format = PictureFormat::Bmp;
        state->width = image.value().width;
        state->height = image.value().height;
        state->data = std::move(image).value();
        break;
    }
    case PayloadKind::Unknown: break;
    }
    picture.state_ = std::move(state);
    return picture;
}

PictureFormat Picture::format() const { return state_ ? state_->format : PictureFormat::Empty; }
bool Picture::isEmpty() const { return !state_; }
int Picture::width() const { return state_ ? state_->width : 0; }
int Picture::height() const { return state_ ? state_->height : 0; }
bool Picture::isTransparent() const { return format() == PictureFormat::Png; }

namespace {

// The JPEG data of a picture still holding its stream; null for any other
// picture, a resampled copy of a JPEG included.
template <class State>
JpegData* jpegOf(const std::shared_ptr<State>& state)
{
    return state ? std::get_if<JpegData>(&state->data) : nullptr;
}

}  // namespace

bool Picture::isDecoded() const
{
    const JpegData* jpeg = jpegOf(state_);
    return !jpeg || jpeg->decodeTried;
}

int Picture::rowsAvailable() const
{
    if (const JpegData* jpeg = jpegOf(state_))
        return jpeg->raster.rowsDecoded;
    if (const auto* copy = state_ ? std::get_if<Resampled>(&state_->data) : nullptr)
        return copy->rows;
    return height();
}

bool Picture::isGreyscale() const
{
    const JpegData* jpeg = jpegOf(state_);
    return jpeg && jpeg->header.greyscale;
}

bool Picture::hasSeveralScans() const
{
    const JpegData* jpeg = jpegOf(state_);
    return jpeg && jpeg->header.multiScan;
}

int Picture::decodeCount() const
{
    const JpegData* jpeg = jpegOf(state_);
    return jpeg ? jpeg->decodeRuns : 0;
}

std::optional<Error> Picture::decode() const
{
    JpegData* found = jpegOf(state_);
    if (!found)
        return std::nullopt;
    auto& jpeg = *found;
    if (jpeg.decodeTried)
        return std::nullopt;
    jpeg.decodeTried = true;  // one attempt only, whatever its outcome
    ++jpeg.decodeRuns;
    auto result = decodeJpeg(jpeg.stream);
    jpeg.raster = std::move(result.value);
    return std::move(result.error);
}

std::uint32_t Picture::pixelAt(int x, int y) const
{
    if (!state_ || x < 0 || y < 0 || x >= state_->width || y >= state_->height)
        return 0;
    const auto index = static_cast<std::size_t>(y) * state_->width + x;
    if (const auto* png = std::get_if<png::Image>(&state_->data))
        return png->pixels[index];
    if (const auto* bmp = std::get_if<BmpImage>(&state_->data))
        return bmp->pixels[index];
    if (const auto* copy = std::get_if<Resampled>(&state_->data))
        return y < copy->rows ? copy->pixels[index] : 0;
    const auto& raster = std::get<JpegData>(state_->data).raster;
    if (y >= raster.rowsDecoded || x >= raster.width)
        return 0;
    std::uint32_t pixel = 0;
    if (raster.components == 1)
        copyGreyRow(&pixel, raster.row(y) + x, 1);
    else
        copyRgbRow(&pixel, raster.row(y) + 3 * static_cast<std::size_t>(x), 1);
    return pixel;
}

void Picture::readRow(int y, std::uint32_t* out) const
{
    if (!state_ || y < 0 || y >= state_->height)
        return;
    const auto width = static_cast<std::size_t>(state_->width);
    const std::size_t start = static_cast<std::size_t>(y) * width;
    if (const auto* png = std::get_if<png::Image>(&state_->data)) {
        std::copy_n(png->pixels.data() + start, width, out);
    } else if (const auto* bmp = std::get_if<BmpImage>(&state_->data)) {
        std::copy_n(bmp->pixels.data() + start, width, out);
    } else if (const auto* copy = std::get_if<Resampled>(&state_->data)) {
        if (y >= copy->rows)
            std::fill_n(out, width, 0u);
        else
            std::copy_n(copy->pixels.data() + start, width, out);
    } else {
        const auto& raster = std::get<JpegData>(state_->data).raster;
        if (y >= raster.rowsDecoded)
            std::fill_n(out, width, 0u);
        else if (raster.components == 1)
            copyGreyRow(out, raster.row(y), width);
        else
            copyRgbRow(out, raster.row(y), width);
    }
}

std::optional<Error> Picture::draw(Surface& surface, const Rect& clip, int x, int y) const
{
    if (!state_)
        return std::nullopt;
    std::optional<Error> error = decode();  // first draw of a JPEG only

    const State& s = *state_;
    if (const auto* png = std::get_if<png::Image>(&s.data)) {
        const Rect area = drawArea(surface, clip, x, y, png->width, png->height);
        for (int row = area.y; row < area.y + area.h; ++row)
            blendRow(surface.row(row) + area.x,
                     png->pixels.data() + static_cast<std::size_t>(row - y) * png->width + (area.x - x),
                     static_cast<std::size_t>(area.w));
    } else if (const auto* bmp = std::get_if<BmpImage>(&s.data)) {
        const Rect area = drawArea(surface, clip, x, y, bmp->width, bmp->height);
        for (int row = area.y; row < area.y + area.h; ++row) {
            const std::uint32_t* src =
                bmp->pixels.data() + static_cast<std::size_t>(row - y) * bmp->width + (area.x - x);
            std::copy(src, src + area.w, surface.row(row) + area.x);
        }
    } else if (const auto* copy = std::get_if<Resampled>(&s.data)) {
        const Rect area = drawArea(surface, clip, x, y, s.width, copy->rows);
        for (int row = area.y; row < area.y + area.h; ++row) {
            const std::uint32_t* src = copy->pixels.data() + static_cast<std::size_t>(row - y) * s.width + (area.x - x);
            if (s.format == PictureFormat::Png)
                blendRow(surface.row(row) + area.x, src, static_cast<std::size_t>(area.w));
            else
                std::copy(src, src + area.w, surface.row(row) + area.x);
        }
    } else if (const auto* jpeg = std::get_if<JpegData>(&s.data)) {
        // A damaged stream keeps the rows decoded before the damage; below
        // them the picture draws nothing and what lies beneath stays.
        const JpegRaster& r = jpeg->raster;
        const Rect area = drawArea(surface, clip, x, y, r.width, r.rowsDecoded);
        for (int row = area.y; row < area.y + area.h; ++row) {
            const std::uint8_t* src = r.row(row - y) + static_cast<std::size_t>(area.x - x) * r.components;
            if (r.components == 1)
                copyGreyRow(surface.row(row) + area.x, src, static_cast<std::size_t>(area.w));
            else
                copyRgbRow(surface.row(row) + area.x, src, static_cast<std::size_t>(area.w));
        }
    }
    return error;
}

}  // namespace vm::assets

namespace vm::assets {

Picture Picture::resampled(int width, int height) const
{
    if (!state_ || !isDecoded() || width <= 0 || height <= 0)
        return {};
    auto state = std::make_shared<State>();
    state->format = state_->format;
    state->width = width;
    state->height = height;
    auto& copy = state->data.emplace<Resampled>();
    const int rows = rowsAvailable();
    copy.pixels = resamplePixels([this](int y, std::uint32_t* out) { readRow(y, out); }, state_->width, state_->height,
                                 rows, width, height);
    copy.rows = rowsCovered(rows, state_->height, height);
    Picture picture;
    picture.state_ = std::move(state);
    return picture;
}

}  // namespace vm::assets
