// Weapon design sheets: the weapon drawn large on gridded paper in its
// owner's colours, with its name, a length line, two labelled parts and a
// magnified detail.
#include <QLinearGradient>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "design/cast.h"
#include "design/lettering.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/motifs.h"
#include "forge/art/kit/paper.h"
#include "forge/art/kit/random.h"
#include "forge/art/kit/seal.h"
#include "forge/art/sheets/sheets.h"
#include "forge/art/sheets/weapon_shapes.h"

namespace vm::forge {

namespace {

using namespace kit;
using sheets::WeaponColours;

// The sheet measures 440 by 311 units, and the weapon's centre sits right of and below its middle.
// The inset circle covers x 342 to 422 and y 20 to 100, so moving or enlarging it also shifts the
// limits that callouts() works out from these constants.
constexpr int kWidth = 440, kHeight = 311;
const QPointF kCentre(232, 170);
const QPointF kInset(382, 60);
constexpr double kInsetRadius = 40;

using design::Protagonist;
using design::SheetLayout;
using design::Weapon;

QPointF toPoint(design::SheetPoint p) { return QPointF(p.x, p.y); }

// The length goes along with the pointer because a string_view need not end in a zero byte.
QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// QTransform applies the last call first: a point in weapon space is scaled about the origin, then
// turned by l.angle, then moved to kCentre. The weapon, its length line, the callout spots and the
// detail spot all go through this one mapping, which is what keeps them aligned.
QTransform placement(const SheetLayout& l)
{
    QTransform t;
    t.translate(kCentre.x(), kCentre.y());
    t.rotate(l.angle);
    t.scale(l.scale, l.scale);
    return t;
}

void paper(QPainter& p, const Protagonist& t, Rng& rng)
{
    // lengthLine() fills the patch behind its text with this same mix, so the two have to change
    // together.
    const QColor base = mix(rgb(t.colours.paper), rgb(t.colours.main), 0.08);
    QLinearGradient g(0, 0, kWidth, kHeight);
    g.setColorAt(0, base.lighter(104));
    g.setColorAt(1, base.darker(106));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
    // Drafting grid.
    p.setPen(QPen(withAlpha(rgb(t.colours.main), 28), 1));
    // The half unit puts a line one unit wide on the middle of a pixel column or row at scale 1,
    // so it isn't smeared over two.
    for (int x = 10; x < kWidth; x += 20)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kHeight));
    for (int y = 10; y < kHeight; y += 20)
        p.drawLine(QPointF(0, y + 0.5), QPointF(kWidth, y + 0.5));
    // A wash of the owner's colour behind the weapon, like a brush circle.
    p.setBrush(Qt::NoBrush);
    // Each pass is narrower and stronger than the one before: widths 18, 13, 8 and alphas 26, 34,
    // 42. The varying radius and arc ends keep the strokes from coinciding.
    for (int k = 0; k < 3; ++k) {
        p.setPen(QPen(withAlpha(rgb(t.colours.main), 26 + k * 8), 18 - k * 5, Qt::SolidLine, Qt::RoundCap));
        const double r = 118 + rng.range(-4, 4);
        // The box is 0.8 as high as it is wide, giving a flattened ring. drawArc takes sixteenths
        // of a degree, hence the factor 16 after cutting to whole degrees.
        p.drawArc(QRectF(kCentre.x() - r, kCentre.y() - r * 0.8, 2 * r, 1.6 * r),
                  static_cast<int>(rng.range(20, 60)) * 16, static_cast<int>(rng.range(260, 300)) * 16);
    }
    // Corner brackets of the sheet.
    p.setPen(QPen(withAlpha(rgb(t.colours.ink), 150), 1.4));
    const double m = 8, len = 18;
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            const double x = sx ? kWidth - 3 - m : m, y = sy ? kHeight - m : m;
            const double dx = sx ? -len : len, dy = sy ? -len : len;
            p.drawLine(QPointF(x, y), QPointF(x + dx, y));
            p.drawLine(QPointF(x, y), QPointF(x, y + dy));
        }
}

void title(QPainter& p, const Weapon& w, int slot, const Protagonist& t)
{
    const QFont nameFont = artFont(Face::Kai, 36);
    const QString name = utf8(w.name);
    const QColor ink = rgb(t.colours.ink);
    p.setFont(nameFont);
    // A faint copy one unit right and down goes first, so the ink copy lies over it like a print
    // shadow.
    p.setPen(withAlpha(rgb(t.colours.main), 90));
    p.drawText(QPointF(25, 53), name);
    p.setPen(ink);
    p.drawText(QPointF(24, 52), name);
    const double nameW = textWidth(nameFont, name);
    // The name starts at x 24, so 28 + nameW leaves a gap of 4 before the seal, whatever the
    // name's length.
    paintSeal(p, sheetSeal(QRectF(28 + nameW, 26, 24, 24)), utf8(t.poem.verse[0]).left(1), artFont(Face::Kai, 16));
    const QString sub = QString::fromStdString(design::sheetSubtitle(t, slot));
    p.setFont(artFont(Face::SerifRegular, 13));
    p.setPen(withAlpha(ink, 200));
    p.drawText(QPointF(26, 74), sub);
    p.setPen(QPen(withAlpha(rgb(t.colours.main), 160), 1.2));
    // The rule is as long as the wider of the two texts. The subtitle must be measured in the font
    // it was drawn with above.
    p.drawLine(QPointF(24, 82), QPointF(24 + std::max(nameW, textWidth(artFont(Face::SerifRegular, 13), sub)), 82));
}

// Works in weapon space, so the line turns and scales with the weapon. The ends at -180 and 180
// match the nominal length of 360, and y 104 clears a weapon reaching about 75 from its axis.
void lengthLine(QPainter& p, const SheetLayout& l, const Protagonist& t)
{
    p.save();
    p.setTransform(placement(l));
    const double y = 104, x0 = -180, x1 = 180;
    const QColor ink = withAlpha(rgb(t.colours.ink), 170);
    // Dividing by the scale cancels the transform's, leaving the stroke one sheet unit wide.
    p.setPen(QPen(ink, 1.0 / l.scale));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.drawLine(QPointF(x0, y - 6), QPointF(x0, y + 6));
    p.drawLine(QPointF(x1, y - 6), QPointF(x1, y + 6));
    for (double x : {x0, x1}) {
        // s points inward from either end, so the tip lies on the end mark and the base 9 units
        // inside: -180 gives a base at -171, 180 one at 171.
        const double s = x < 0 ? 1 : -1;
        QPainterPath arrow;
        arrow.moveTo(x, y);
        arrow.lineTo(x + s * 9, y - 3.5);
        arrow.lineTo(x + s * 9, y + 3.5);
        arrow.closeSubpath();
        p.fillPath(arrow, ink);
    }
    const QFont font = artFont(Face::SerifRegular, 13);
    const QString text = utf8(l.length);
    const double w = textWidth(font, text);
    // The patch interrupts the line behind the text, so it has to come after the line and before
    // the text.
    p.fillRect(QRectF(-w / 2 - 6, y - 9, w + 12, 18), mix(rgb(t.colours.paper), rgb(t.colours.main), 0.08));
    p.setFont(font);
    p.setPen(rgb(t.colours.ink));
    p.drawText(QRectF(-w / 2 - 6, y - 10, w + 12, 20), Qt::AlignCenter, text);
    p.restore();
}

void callouts(QPainter& p, const SheetLayout& l, const Protagonist& t)
{
    const QTransform place = placement(l);
    const QFont font = artFont(Face::SerifBold, 13);
    // The first label stands above the weapon, the second below it, each
    // pushed away from the middle so the two never meet.
    for (int i = 0; i < 2; ++i) {
        const design::Callout& c = l.parts[static_cast<std::size_t>(i)];
        const QPointF at = place.map(toPoint(c.at));
        const bool upper = i == 0;
        const QString text = utf8(c.label);
        const double w = textWidth(font, text);
        // The label moves sideways away from the sheet's weapon centre, and up or down by 54
        // according to its index.
        QPointF label(at.x() + (at.x() > kCentre.x() ? 34 : -34), at.y() + (upper ? -54 : 54));
        // Keeps the text between x 20 and 414: with w = 80 the middle stays within 60 to 374.
        // std::clamp needs its low bound no higher than its high one, so w must not exceed 394.
        label.setX(std::clamp(label.x(), 20.0 + w / 2, kWidth - 26.0 - w / 2));
        label.setY(std::clamp(label.y(), 100.0, kHeight - 40.0));
        // Keep clear of the detail inset and its caption.
        if (label.x() + w / 2 > kInset.x() - kInsetRadius - 6 && label.y() - 10 < kInset.y() + kInsetRadius + 18)
            label.setX(kInset.x() - kInsetRadius - 12 - w / 2);
        p.setPen(QPen(withAlpha(rgb(t.colours.ink), 190), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 5, 5);
        const QPointF elbow(label.x(), label.y() + (upper ? 8 : -12));
        // Starts the leader on the rim of the radius 5 ring instead of its centre, by going 5
        // units along the direction to the elbow.
        p.drawLine(at + (elbow - at) * (5.0 / std::hypot(elbow.x() - at.x(), elbow.y() - at.y())), elbow);
        const QRectF box(label.x() - w / 2 - 5, label.y() - 10, w + 10, 20);
        p.setBrush(withAlpha(rgb(t.colours.paper), 220));
        p.setPen(QPen(withAlpha(rgb(t.colours.main), 200), 1));
        p.drawRoundedRect(box, 4, 4);
        p.setFont(font);
        p.setPen(rgb(t.colours.ink));
        p.drawText(box, Qt::AlignCenter, text);
    }
}

void detailInset(QPainter& p, const SheetLayout& l, const Weapon& w, const WeaponColours& colours, const Protagonist& t)
{
    const QPointF spot = placement(l).map(toPoint(l.detail));
    // A dashed line from the spot to the inset.
    p.setPen(QPen(withAlpha(rgb(t.colours.ink), 140), 1, Qt::DashLine));
    // Runs to the inset's centre; the disc filled later paints over the part inside the circle.
    p.drawLine(spot, kInset);
    p.setPen(QPen(withAlpha(rgb(t.colours.ink), 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(spot, 12, 12);

    QPainterPath circle;
    circle.addEllipse(kInset, kInsetRadius, kInsetRadius);
    p.save();
    // The clip is set before the zoom transform, so the circle is taken in sheet units. The
    // restore below drops both clip and zoom.
    p.setClipPath(circle);
    p.fillPath(circle, mix(rgb(t.colours.paper), QColor(255, 255, 255), 0.5));
    QTransform zoom;
    zoom.translate(kInset.x(), kInset.y());
    zoom.rotate(l.angle);
    zoom.scale(l.scale * 2.4, l.scale * 2.4);
    // Being the last call, this acts first: it brings the detail point to the origin, so scaling
    // and turning leave it there and it lands exactly on kInset. At 2.4 times the sheet's scale,
    // the radius of 40 shows about 16.7 sheet units around the spot.
    zoom.translate(-l.detail.x, -l.detail.y);
    p.setTransform(zoom);
    drawWeapon(p, w.kind, colours);
    p.restore();
    p.setPen(QPen(rgb(t.colours.ink), 2));
    // The restore brought back the empty brush set before the save, so the rims don't fill over
    // the magnified weapon.
    p.drawEllipse(kInset, kInsetRadius, kInsetRadius);
    p.setPen(QPen(QColor(214, 172, 86), 1.2));
    p.drawEllipse(kInset, kInsetRadius + 3, kInsetRadius + 3);
    p.setFont(artFont(Face::SerifRegular, 11));
    p.setPen(rgb(t.colours.ink));
    p.drawText(QRectF(kInset.x() - 40, kInset.y() + kInsetRadius - 2, 80, 16), Qt::AlignCenter,
               utf8(design::kSheetInsetLabel));
}

}  // namespace

QImage paintWeaponPicture(std::string_view pictureKey, int scale)
{
    const design::WeaponRef found = design::findWeapon(pictureKey);
    // The lookup's result counts only if its picture key equals the requested one; a weapon found
    // in some other way is refused. The null test must come first.
    if (!found.weapon || found.weapon->pictureKey != pictureKey)
        throw std::invalid_argument("no weapon picture \"" + std::string(pictureKey) + "\"");
    const Weapon& weapon = *found.weapon;
    const Protagonist& owner = *found.owner;
    const SheetLayout& layout = weapon.sheet;
    const QColor accent = rgb(owner.colours.accent);
    const WeaponColours colours{rgb(owner.colours.ink), rgb(owner.colours.main), accent,
                                mix(QColor(206, 212, 222), accent, 0.15)};

    QImage img = newCanvas(kWidth, kHeight, scale, rgb(owner.colours.paper), QImage::Format_ARGB32);
    {
        QPainter p(&img);
        prepare(p);
        // Seeding from the key makes the brush arcs repeat for the same picture.
        Rng rng(seedOf(pictureKey));
        paper(p, owner, rng);
        title(p, weapon, found.slot, owner);
        radialGlow(p, kCentre, 150, withAlpha(accent, 70));
        lengthLine(p, layout, owner);
        p.save();
        p.setTransform(placement(layout));
        drawWeapon(p, weapon.kind, colours);
        p.restore();
        // Callouts follow the weapon so their rings and labels lie on top, and the inset comes
        // last, over any leader that crosses it.
        callouts(p, layout, owner);
        detailInset(p, layout, weapon, colours, owner);
    }
    // The painter's block has ended by here, so painting is finished before the image itself is
    // altered.
    vignette(img, 0.25);
    addGrain(img, seedOf(pictureKey) ^ 0x51, 3);
    return img;
}

}  // namespace vm::forge
