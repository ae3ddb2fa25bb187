/*
 * Renders finished assets into two PNG pictures for checking by eye. One is a grid of labelled
 * thumbnails of every asset; the other places selected assets at window positions in two states,
 * one above the other. Both take their pictures from the stored payload bytes through decoded(),
 * so they show what was actually packed. writeContactSheets creates the directory, builds both and
 * reports the first failure.
 */
#include "assets/forge/contact_sheet.h"

#include <QPainter>

#include "assets/forge/art/fonts.h"
#include "assets/forge/file_output.h"

namespace vm::forge {
namespace {

constexpr int kColumns = 8;
constexpr int kThumbW = 250, kThumbH = 190;
constexpr int kLabelH = 22, kGap = 10;
constexpr QRgb kSheetBackground = 0xff303030;

// Where the payload's stream begins, by layout.
std::size_t streamOffset(assets::Format f)
{
    // Gives the number of bytes ahead of the image data that Qt can read: 15, 10, 12 and 4 in the
    // order below. These must agree with how the payloads are written, and a new format needs its
    // own case, or decoding would start at byte 0.
    switch (f) {
    case assets::Format::Jpeg: return 1 + 10 + 4;
    case assets::Format::Png: return 1 + 9;
    case assets::Format::Bmp: return 1 + 7 + 4;
    case assets::Format::Glyph: return 4;
    }
    return 0;
}

// The picture as the payload holds it (decoded by Qt, an independent reader),
// with a glyph's transparent colour (its bottom-left pixel) made transparent.
QImage decoded(const MadeAsset& m)
{
    const std::size_t at = streamOffset(m.spec->format);
    // Qt recognises the format from the data itself. The payload must be at least as long as its
    // offset, since the subtraction is unsigned. Data that can't be decoded gives a null image,
    // which leaves a labelled but empty cell on the sheet.
    QImage img = QImage::fromData(m.payload.data() + at, static_cast<int>(m.payload.size() - at))
                     .convertToFormat(QImage::Format_ARGB32);
    if (m.spec->format == assets::Format::Glyph && !img.isNull()) {
        // The key is copied before the loop because the loop clears that very pixel too. Every
        // pixel of exactly this colour becomes transparent, wherever it lies in the glyph.
        const QRgb key = img.pixel(0, img.height() - 1);
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (row[x] == key)
                    row[x] = 0;
        }
    }
    return img;
}

void fillChecker(QPainter& p, const QRect& r)
{
    constexpr int kSquare = 8;
    p.fillRect(r, QColor(0x80, 0x80, 0x80));
    // Odd rows start one square further right, and x then advances two squares at a time. Squares
    // are trimmed to `r`, whose size needn't be a multiple of 8.
    for (int y = r.top(); y <= r.bottom(); y += kSquare)
        for (int x = r.left() + ((y - r.top()) / kSquare % 2) * kSquare; x <= r.right(); x += 2 * kSquare)
            p.fillRect(QRect(x, y, kSquare, kSquare).intersected(r), QColor(0x9c, 0x9c, 0x9c));
}

// Returns the first match or null; the pointer refers into `made` and holds only while that vector
// is unchanged.
const MadeAsset* find(const std::vector<MadeAsset>& made, std::string_view key)
{
    for (const MadeAsset& m : made)
        if (m.spec->key == key)
            return &m;
    return nullptr;
}

// Draws the asset `key` as its control would: at (x, y), clipped to w × h.
void drawControl(QPainter& p, const std::vector<MadeAsset>& made, std::string_view key, int x, int y, int w, int h)
{
    // A missing asset is skipped without an error. A picture larger than its control is cut, not
    // scaled, and restore() brings back the caller's clip.
    if (const MadeAsset* m = find(made, key)) {
        p.save();
        p.setClipRect(QRect(x, y, w, h));
        p.drawImage(x, y, decoded(*m));
        p.restore();
    }
}

}  // namespace

QImage contactSheet(const std::vector<MadeAsset>& made)
{
    // Rounds up to whole rows: 17 assets need 3, which makes the sheet 2090 by 676 with its gaps.
    const int rows = (static_cast<int>(made.size()) + kColumns - 1) / kColumns;
    const int cellW = kThumbW + kGap, cellH = kThumbH + kLabelH + kGap;
    QImage sheet(kColumns * cellW + kGap, rows * cellH + kGap, QImage::Format_RGB32);
    sheet.fill(kSheetBackground);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(artFont(Face::SansRegular, 14));
    for (int i = 0; i < static_cast<int>(made.size()); ++i) {
        const int x0 = kGap + (i % kColumns) * cellW, y0 = kGap + (i / kColumns) * cellH;
        QImage img = decoded(made[i]);
        // Larger pictures shrink to fit with their proportions kept, so 440 by 311 becomes 250
        // wide; smaller ones stay at actual size and are centred in the cell.
        if (img.width() > kThumbW || img.height() > kThumbH)
            img = img.scaled(kThumbW, kThumbH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QRect at(x0 + (kThumbW - img.width()) / 2, y0 + (kThumbH - img.height()) / 2, img.width(),
                       img.height());
        // The checker goes under the picture so that its transparent parts can be seen.
        fillChecker(p, at);
        p.drawImage(at.topLeft(), img);
        p.setPen(QColor(0xe8, 0xe8, 0xe8));
        p.drawText(QRect(x0, y0 + kThumbH, kThumbW, kLabelH), Qt::AlignCenter,
                   QString::fromUtf8(made[i].spec->key.data(), static_cast<qsizetype>(made[i].spec->key.size())));
    }
    return sheet;
}

QImage frameOverPortrait(const std::vector<MadeAsset>& made)
{
    constexpr int kW = 1024, kH = 647;
    constexpr QRgb kWindowColour = 0xfff0f0f0;
    QImage out(kW, 2 * kH + kGap, QImage::Format_RGB32);
    out.fill(kSheetBackground);
    QPainter p(&out);
    for (int state = 0; state < 2; ++state) {
        const int top = state * (kH + kGap);
        p.fillRect(0, top, kW, kH, QColor::fromRgb(kWindowColour));
        p.save();
        p.setClipRect(0, top, kW, kH);
        // Positions below are relative to the window, so both states use the same coordinate
        // system; the second window starts at y = 657.
        p.translate(0, top);
        if (state == 0)
            drawControl(p, made, "Image29.Picture", 551, 323, 370, 105);
        else
            drawControl(p, made, "Arvenel.Picture", 488, 199, 497, 370);
        // Drawn last so that it lies over the picture, which shows through only where this one is
        // transparent.
        drawControl(p, made, "背景.Picture", 0, 0, 1025, 649);
        p.restore();
    }
    return out;
}

// Returns no value on success. The second picture isn't attempted if the first can't be saved, and
// a failure on the second leaves the first on disk.
std::optional<Error> writeContactSheets(const std::filesystem::path& dir, const std::vector<MadeAsset>& made)
{
    if (auto e = makeDirectory(dir))
        return e;
    const std::filesystem::path sheet = dir / "contact-sheet.png", frame = dir / "frame-over-portrait.png";
    if (!contactSheet(made).save(QString::fromStdString(sheet.string()), "PNG"))
        return Error{"cannot write " + sheet.string()};
    if (!frameOverPortrait(made).save(QString::fromStdString(frame.string()), "PNG"))
        return Error{"cannot write " + frame.string()};
    return std::nullopt;
}

}  // namespace vm::forge
