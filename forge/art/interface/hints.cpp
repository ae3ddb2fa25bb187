// The two hints shown in an empty view: two lines of large brush lettering in
// indigo ink with a warm gold glow, on a transparent ground. The glow fades
// to nothing at the picture's border so no edge shows where it is cut.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/lettering.h"
#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/palette.h"

namespace vm::forge {
namespace {

struct HintText {
    int width;
    int height;
    const design::Hint& lines;
    int fadeRight;  // columns at the right edge that keep only faint glow
};

constexpr HintText kPortraitHint{363, 102, design::kPortraitHint, 0};
constexpr HintText kWeaponHint{364, 102, design::kWeaponHint, 2};

// How much of the glow survives at the point (x, y) that stands for a
// pixel: nothing on the border, all of it a few pixels in.
double borderFade(const HintText& h, double x, double y)
{
    constexpr double kRamp = 7.0;
    const double right = h.width - 1 - h.fadeRight - x;
    const double d = std::min({x, y, h.height - 1 - y, right});
    if (d <= 0)
        return 0.0;
    const double t = std::min(1.0, d / kRamp);
    return t * t * (3 - 2 * t);
}

QImage paintHint(const HintText& h, int scale)
{
    QImage c = kit::newCanvas(h.width, h.height, scale);
    const QFont kai = artFont(Face::Kai, 32);
    const double cx = (h.width - 1 - h.fadeRight) / 2.0;
    const struct {
        std::string_view text;
        double y;
    } lines[] = {{h.lines.first, 30.5}, {h.lines.second, 71.5}};
    for (const auto& line : lines) {
        const QPainterPath word =
            kit::textCentred(QString::fromUtf8(line.text.data(), static_cast<qsizetype>(line.text.size())), kai,
                             QPointF(cx, line.y), 1.5);
        const QRectF box = word.boundingRect();
        // A wide warm halo, then a solid pale rim, then the ink.
        kit::paintSoftShape(c, word, QColor(226, 184, 96), 7, 0.9, 3.0);
        kit::paintLettering(c, word, kit::indigoInk(box.top(), box.bottom()), {QColor(255, 246, 222), 1, 3.0, 2.4},
                            QColor(20, 27, 52, 120), 0.5);
    }
    kit::scaleAlpha(c, [&h, scale](int x, int y) {
        if (h.fadeRight > 0 && kit::cellOf(x, scale) >= h.width - h.fadeRight)
            return 0.0;
        return borderFade(h, kit::sampleOf(x, scale), kit::sampleOf(y, scale));
    });
    return kit::toStraight(c);
}

}  // namespace

QImage paintPortraitHint(int scale) { return paintHint(kPortraitHint, scale); }
QImage paintWeaponHint(int scale) { return paintHint(kWeaponHint, scale); }

}  // namespace vm::forge
