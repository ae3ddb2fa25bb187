// paint-captions: renders the buttons' captions at build time.
//
//   paint-captions OUT.cpp
//
// Each caption of the design is drawn in the window font (uiFont(11)) as a
// caption button draws it with Qt: a box as wide as the text's advance and
// as tall as the font's line, the text centred in it on one line. It is drawn
// at each scale of the pictures: at 1, and at 2 as Qt draws the same text on
// a surface of device pixel ratio 2 (twice the pixels each way, the glyphs
// rendered at that resolution). What is kept is its coverage, one byte a
// device pixel, written as a C++ table so the program lays the caption on the
// button face without loading a font.
//
// The coverage is read exactly from an opaque black pen over a transparent
// premultiplied image: over a non-opaque pixel Qt blends plainly, so each
// pixel's alpha is the pen's 255 scaled by the coverage, which is the
// coverage itself (0..255 all map to themselves). The run then checks that
// laying the mask by the program's own rule (blendCoverage) on opaque
// grounds gives what Qt's drawText gives there, and fails otherwise, so a
// Qt whose text blending differs fails the build rather than the picture.
// Output depends only on the font, the caption texts and the system's font
// settings; the file is rewritten only when its bytes change. Exit status 0
// on success, 1 with a message otherwise.

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ui_font.h"
#include "assets/picture/coverage_mask.h"
#include "design/design_table.h"
#include "forge/offscreen/offscreen_app.h"

namespace {

struct Rendered {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// The caption in its w × h box (logical pixels) at `scale`.
QImage draw(const QString& text, int w, int h, int scale, QRgb pen, QRgb ground, QImage::Format format)
{
    QImage image(w * scale, h * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(vm::app::uiFont(11));
    painter.setPen(QColor::fromRgba(pen));
    painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextSingleLine, text);
    return image;
}

std::string hex(QRgb v) { return QString::number(v, 16).toStdString(); }

bool render(const QString& text, int scale, Rendered& out, std::string& error)
{
    const QFontMetrics metrics(vm::app::uiFont(11));
    const int w = metrics.horizontalAdvance(text), h = metrics.height();
    if (w <= 0 || h <= 0) {
        error = "empty caption box";
        return false;
    }
    out.width = w * scale;
    out.height = h * scale;
    const QImage alpha = draw(text, w, h, scale, 0xff000000u, 0, QImage::Format_ARGB32_Premultiplied);
    out.coverage.clear();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const QRgb p = alpha.pixel(x, y);
            if ((p & 0xffffffu) != 0) {
                error = "pixel " + std::to_string(x) + "," + std::to_string(y) + " is not black: " + hex(p);
                return false;
            }
            out.coverage.push_back(static_cast<std::uint8_t>(qAlpha(p)));
        }
    }
    // The mask by the program's rule against Qt on opaque grounds.
    const vm::assets::CoverageMask mask{out.coverage, out.width, out.height};
    for (const QRgb ground : {0xffffffffu, 0xff000000u, 0xffefefefu, 0xff3366ccu}) {
        for (const QRgb pen : {0xff000000u, 0xffffffffu, 0xffc03020u}) {
            const QImage qt = draw(text, w, h, scale, pen, ground, QImage::Format_RGB32);
            QImage ours(out.width, out.height, QImage::Format_RGB32);
            ours.fill(ground);
            vm::Surface surface{reinterpret_cast<std::uint32_t*>(ours.bits()), ours.width(), ours.height(),
                                ours.bytesPerLine() / 4};
            vm::assets::drawCoverageMask(surface, surface.bounds(), mask, 0, 0, pen);
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x)
                    if (qt.pixel(x, y) != ours.pixel(x, y)) {
                        error = "pen " + hex(pen) + " on " + hex(ground) + " at " + std::to_string(x) + "," +
                                std::to_string(y) + ": Qt gives " + hex(qt.pixel(x, y)) + ", the mask " +
                                hex(ours.pixel(x, y)) + " (coverage " +
                                std::to_string(out.coverage[static_cast<std::size_t>(y) * out.width + x]) + ")";
                        return false;
                    }
        }
    }
    return true;
}

std::string cString(std::string_view utf8)
{
    std::string s = "\"";
    for (const unsigned char c : utf8) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        s += hex;
    }
    return s + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: paint-captions OUT.cpp\n", stderr);
        return 2;
    }
    const vm::forge::OffscreenApp app(argv);
    if (!vm::app::registerUiFont()) {
        std::fputs("paint-captions: the built-in font could not be registered\n", stderr);
        return 1;
    }

    std::string out =
        "// Generated by paint-captions from the design's captions and the built-in\n"
        "// font: each caption's coverage at scales 1 and 2, one byte a device pixel.\n"
        "// Do not edit.\n"
        "#include \"app/caption_art.h\"\n\n"
        "namespace vm::app {\n\nnamespace {\n\n";
    std::string table = "constexpr PrerenderedCaption kCaptions[] = {\n";
    int index = 0;
    for (const int scale : {1, 2}) {
        for (const auto& caption : vm::design::kCaptions) {
            Rendered r;
            std::string error;
            const QString text = QString::fromUtf8(caption.text.data(), static_cast<qsizetype>(caption.text.size()));
            if (!render(text, scale, r, error)) {
                std::fprintf(stderr, "paint-captions: \"%s\" at scale %d: %s\n", std::string(caption.text).c_str(),
                             scale, error.c_str());
                return 1;
            }
            const std::string name = "kCoverage" + std::to_string(index++);
            out += "constexpr std::uint8_t " + name + "[] = {";
            for (std::size_t i = 0; i < r.coverage.size(); ++i) {
                if (i % 20 == 0)
                    out += "\n   ";
                out += ' ';
                out += std::to_string(r.coverage[i]);
                out += ',';
            }
            out += "\n};\n\n";
            table += "    {" + cString(caption.text) + ", " + std::to_string(scale) + ", " + std::to_string(r.width) +
                     ", " + std::to_string(r.height) + ", " + name + "},\n";
        }
    }
    out += table +
           "};\n\n}  // namespace\n\n"
           "std::span<const PrerenderedCaption> prerenderedCaptions() { return kCaptions; }\n\n"
           "}  // namespace vm::app\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == QByteArray::fromStdString(out))
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) {
        std::fprintf(stderr, "paint-captions: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
