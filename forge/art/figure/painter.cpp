// Assembles a figure from its parts, back to front.
#include "forge/art/figure/painter.h"

#include "forge/art/figure/parts.h"

namespace vm::forge::figart {

void paintFigure(QPainter& p, const Look& look)
{
    // The head tilts about the base of the neck; the body stays upright.
    const auto tilted = [&](auto&& paint) {
        p.save();
        p.translate(0, 70);
        p.rotate(look.tilt);
        p.translate(0, -70);
        paint();
        p.restore();
    };
    tilted([&] {
        paintHeadwear(p, look, true);
        paintBackHair(p, look);
    });
    paintPropBehind(p, look);
    paintNeck(p, look);
    paintBody(p, look);
    tilted([&] {
        // Long locks lie over the shoulders but under the face and fringe,
        // which hide where they grow from.
        paintFrontLocks(p, look);
        paintHeadAndFace(p, look);
        paintFrontHair(p, look);
        paintHeadwear(p, look, false);
    });
    paintPropInFront(p, look);
}

}  // namespace vm::forge::figart
