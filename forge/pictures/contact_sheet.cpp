/*
 * Renders finished payloads back into images and saves two PNGs for inspection. Both pictures go
 * through drawPayload, which decodes an asset and draws it straight into a QImage's pixels, so
 * they show what the payload holds and not the image it was encoded from. QPainter adds the
 * backgrounds, scaling and labels around that. Failures come back as values that gather the asset
 * key and then the file name on the way up.
 */
#include "forge/pictures/contact_sheet.h"

#include <QImage>
#include <QPainter>

#include "assets/picture/picture.h"
#include "forge/art/kit/fonts.h"
#include "forge/codecs/file_output.h"

namespace vm::forge {
namespace {

constexpr int kColumns = 8;
constexpr int kThumbW = 250, kThumbH = 190;
constexpr int kLabelH = 22, kGap = 10;
constexpr QRgb kSheetBackground = 0xff303030;

// A surface over an RGB32 QImage, for the program's own drawing rules.
Surface surfaceOf(QImage& image)
{
    // The surface borrows the image's pixels, so the QImage must outlive it. The row step is
    // counted in pixels, four bytes each in RGB32, hence the division.
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4)};
}

void fillChecker(QPainter& p, const QRect& r)
{
    constexpr int kSquare = 8;
    p.fillRect(r, QColor(0x80, 0x80, 0x80));
    // Odd rows of squares start one square further right: with top 0, y = 8 begins at x = 8 and y
    // = 16 at x = 0 again. The intersection trims squares that overhang the right and bottom
    // edges.
    for (int y = r.top(); y <= r.bottom(); y += kSquare)
        for (int x = r.left() + ((y - r.top()) / kSquare % 2) * kSquare; x <= r.right(); x += 2 * kSquare)
            p.fillRect(QRect(x, y, kSquare, kSquare).intersected(r), QColor(0x9c, 0x9c, 0x9c));
}

const MadeAsset* find(const std::vector<MadeAsset>& made, std::string_view key)
{
    // Matches by key alone and returns the first hit, so `made` should hold one scale. The pointer
    // is into the vector and lasts only while that is unchanged.
    for (const MadeAsset& m : made)
        if (m.asset->key == key)
            return &m;
    return nullptr;
}

// Draws the asset's payload at (x, y) within `clip` by the program's own
// rules: a picture replaced or blended, a glyph without its transparent colour.
std::optional<Error> drawPayload(QImage& target, const MadeAsset& m, const Rect& clip, int x, int y)
{
    Surface surface = surfaceOf(target);
    // A control may be larger than its target: the 1025 × 649 frame on the 1024 × 647 window is
    // cut to the window here.
    const Rect bounded = clip.intersected(surface.bounds());
    if (m.asset->format == design::Format::Glyph) {
        Result<assets::Glyph> glyph = assets::Glyph::fromPayload(m.payload);
        if (!glyph)
            return Error{std::string(m.asset->key) + ": " + glyph.error().message};
        glyph.value().draw(surface, bounded, x, y);
        return std::nullopt;
    }
    Result<assets::Picture> picture = assets::Picture::fromPayload(m.payload);
    if (!picture)
        return Error{std::string(m.asset->key) + ": " + picture.error().message};
    if (auto e = picture.value().draw(surface, bounded, x, y))
        return Error{std::string(m.asset->key) + ": " + e->message};
    return std::nullopt;
}

// Draws the asset `key` as its control would: at (x, y), clipped to w × h.
std::optional<Error> drawControl(QImage& target, const std::vector<MadeAsset>& made, std::string_view key, int x, int y,
                                 int w, int h)
{
    const MadeAsset* m = find(made, key);
    if (!m)
        return Error{"no asset " + std::string(key) + " for the frame composite"};
    return drawPayload(target, *m, Rect{x, y, w, h}, x, y);
}

// All assets in catalogue order on one sheet, each in its own cell, the
// cells `scale` times the size.
Result<QImage> contactSheet(const std::vector<MadeAsset>& made, int scale)
{
    // Rounds up, so 9 assets take (9 + 7) / 8 = 2 rows.
    const int rows = (static_cast<int>(made.size()) + kColumns - 1) / kColumns;
    const int thumbW = kThumbW * scale, thumbH = kThumbH * scale;
    // Only the thumbnail area grows with the scale; label height and gap stay fixed. At scale 1 a
    // cell is 260 × 222.
    const int cellW = thumbW + kGap, cellH = thumbH + kLabelH + kGap;
    QImage sheet(kColumns * cellW + kGap, rows * cellH + kGap, QImage::Format_RGB32);
    sheet.fill(kSheetBackground);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(artFont(Face::SansRegular, 14));
    for (int i = 0; i < static_cast<int>(made.size()); ++i) {
        const MadeAsset& m = made[i];
        const design::PixelSize size = design::sizeAt(*m.asset, m.scale);
        QImage img(size.width, size.height, QImage::Format_RGB32);
        {
            // The inner scope ends this painter before drawPayload writes to the same image
            // through its raw pixels.
            QPainter checker(&img);
            fillChecker(checker, img.rect());
        }
        if (auto e = drawPayload(img, m, Rect{0, 0, img.width(), img.height()}, 0, 0))
            return *e;
        // Shrinks only: at scale 1 a 500 × 190 picture becomes 250 × 95, while smaller ones keep
        // their size and are centred below.
        if (img.width() > thumbW || img.height() > thumbH)
            img = img.scaled(thumbW, thumbH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const int x0 = kGap + (i % kColumns) * cellW, y0 = kGap + (i / kColumns) * cellH;
        p.drawImage(x0 + (thumbW - img.width()) / 2, y0 + (thumbH - img.height()) / 2, img);
        p.setPen(QColor(0xe8, 0xe8, 0xe8));
        // The key is passed with its length because a string_view need not end in a null.
        p.drawText(QRect(x0, y0 + thumbH, thumbW, kLabelH), Qt::AlignCenter,
                   QString::fromUtf8(m.asset->key.data(), static_cast<qsizetype>(m.asset->key.size())));
    }
    return sheet;
}

// The frame over the portrait hint, then over Arvenel's portrait, every
// rectangle `scale` times its size.
Result<QImage> frameOverPortrait(const std::vector<MadeAsset>& made, int s)
{
    const int kW = 1024 * s, kH = 647 * s;
    constexpr QRgb kWindowColour = 0xfff0f0f0;
    QImage out(kW, 2 * kH + kGap, QImage::Format_RGB32);
    out.fill(kSheetBackground);
    for (int state = 0; state < 2; ++state) {
        QImage window(kW, kH, QImage::Format_RGB32);
        window.fill(kWindowColour);
        // The lower layer must be drawn first, since the frame goes over it.
        auto e = state == 0 ? drawControl(window, made, "Image29.Picture", 551 * s, 323 * s, 370 * s, 105 * s)
                            : drawControl(window, made, "Arvenel.Picture", 488 * s, 199 * s, 497 * s, 370 * s);
        // Skipped after a failure, so the first error is the one returned.
        if (!e)
            e = drawControl(window, made, "背景.Picture", 0, 0, 1025 * s, 649 * s);
        if (e)
            return *e;
        // The second state lands below the first, at y = 657 for scale 1.
        QPainter(&out).drawImage(0, state * (kH + kGap), window);
    }
    return out;
}

}  // namespace

std::optional<Error> writeContactSheets(const std::filesystem::path& dir, const std::vector<MadeAsset>& made, int scale)
{
    if (auto e = makeDirectory(dir))
        return e;
    // Separate names let both scales share one directory without overwriting each other.
    const bool twice = scale == 2;
    const struct {
        const char* name;
        Result<QImage> image;
    } sheets[] = {{twice ? "contact-sheet-2x.png" : "contact-sheet.png", contactSheet(made, scale)},
                  {twice ? "frame-over-portrait-2x.png" : "frame-over-portrait.png", frameOverPortrait(made, scale)}};
    // Both images are already made at this point, but an error in the second still leaves the
    // first file written.
    for (const auto& s : sheets) {
        if (!s.image)
            return Error{std::string(s.name) + ": " + s.image.error().message};
        const std::filesystem::path path = dir / s.name;
        if (!s.image.value().save(QString::fromStdString(path.string()), "PNG"))
            return Error{"cannot write " + path.string()};
    }
    return std::nullopt;
}

}  // namespace vm::forge
