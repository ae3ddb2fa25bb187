// The background frame: parchment, an indigo title banner, the character
// grid's plaques and names, the dark mat around the portrait window and the
// light ledger that holds the feature buttons. The portrait window is cut
// out at the end, with its exact alpha layout.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <string>

#include "design/cast.h"
#include "forge/art/figure/thumbnail_cache.h"
#include "forge/art/interface/frame_window.h"
#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/motifs.h"
#include "forge/art/kit/noise.h"
#include "forge/art/kit/palette.h"
#include "forge/art/kit/paper.h"
#include "forge/art/kit/random.h"
#include "forge/art/kit/seal.h"
#include "forge/art/subjects.h"
#include "forge/art/thumbnail_place.h"

namespace vm::forge {
namespace {

using namespace palette;
namespace fw = frame_window;

constexpr int kWidth = 1024;
constexpr int kHeight = 640;
constexpr int kBannerBottom = 90;
constexpr int kGridRight = 462;              // the character grid's side of the window
constexpr QRect kMat{474, 190, 524, 392};    // dark mat around the portrait window
constexpr QRect kTab{492, 148, 222, 50};     // the archive tab carrying the heading
constexpr QRect kLedger{478, 588, 542, 60};  // light strip holding the feature buttons

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

const QRect kFrame{0, 0, kWidth, kHeight};

void paintGround(QImage& c)
{
    kit::paintPaper(c, kFrame, kParchment, 0xF3A3u, 7.0f, 3.0f);
    QPainter p(&c);
    kit::prepare(p);
    QRadialGradient vignette(QPointF(300, 380), 760);
    vignette.setColorAt(0.55, QColor(120, 84, 40, 0));
    vignette.setColorAt(1.0, QColor(120, 84, 40, 70));
    p.fillRect(kFrame, vignette);
    p.end();
    // Faint hills along the foot of the grid, behind the last rows.
    // clang-format off
    kit::paintHills(c, QRectF(0, 540, kGridRight - 2, 100),
                       {.ridge = 0.55, .amplitude = 0.3, .featureWidth = 90, .mistDepth = 30,
                        .opacity = 0.14, .ink = QColor(60, 70, 100), .seed = 71u});
    // clang-format on
    // clang-format off
    kit::paintHills(c, QRectF(470, 96, kWidth - 470, 60),
                       {.ridge = 0.6, .amplitude = 0.35, .featureWidth = 110, .mistDepth = 22,
                        .opacity = 0.12, .fadeLeft = 120, .ink = QColor(60, 70, 100), .seed = 83u});
    // clang-format on
}

void paintBanner(QImage& c)
{
    // Ink-wash indigo: the band's tone drifts like washed pigment; the
    // specks belong to the logical pixels.
    const int s = kit::scaleOf(c);
    for (int dy = 0; dy < kBannerBottom * s; ++dy) {
        auto* row = reinterpret_cast<QRgb*>(c.scanLine(dy));
        const double y = kit::sampleOf(dy, s);
        for (int dx = 0; dx < kWidth * s; ++dx) {
            const float x = static_cast<float>(kit::sampleOf(dx, s));
            const float n = kit::fractalNoise(x / 140.0f, static_cast<float>(y) / 38.0f, 0xB40Bu, 4);
            const float speck = kit::latticeValue(kit::cellOf(dx, s), kit::cellOf(dy, s), 0xB5u) - 0.5f;
            const double t = std::clamp(0.15 + 1.1 * (n - 0.35) + 0.25 * y / kBannerBottom, 0.0, 1.0);
            const QColor col = kit::mix(kIndigoNight, kIndigo, t);
            auto ch = [speck](int v) { return std::clamp(static_cast<int>(v + speck * 5), 0, 255); };
            row[dx] = qRgb(ch(col.red()), ch(col.green()), ch(col.blue()));
        }
    }
    QPainter p(&c);
    kit::prepare(p);
    // A moon behind the hills, far to the right.
    {
        QRadialGradient halo(QPointF(858, 40), 70);
        halo.setColorAt(0.0, QColor(236, 211, 142, 90));
        halo.setColorAt(1.0, QColor(236, 211, 142, 0));
        p.fillRect(QRect(780, 0, 160, kBannerBottom), halo);
        QRadialGradient disc(QPointF(852, 34), 24);
        disc.setColorAt(0.0, QColor(250, 238, 200));
        disc.setColorAt(1.0, QColor(226, 200, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QPointF(858, 40), 22, 22);
    }
    p.end();
    // Three ranges of ink-wash hills, fading in from the title.
    const QRectF hillsArea(430, 16, kWidth - 430, kBannerBottom - 16);
    // clang-format off
    kit::paintHills(c, hillsArea, {.ridge = 0.45, .amplitude = 0.32, .featureWidth = 150, .mistDepth = 26,
                                      .opacity = 0.45, .fadeLeft = 160, .ink = QColor(92, 110, 160), .seed = 11u});
    // clang-format on
    // clang-format off
    kit::paintHills(c, hillsArea, {.ridge = 0.66, .amplitude = 0.25, .featureWidth = 100, .mistDepth = 18,
                                      .opacity = 0.7, .fadeLeft = 140, .ink = QColor(48, 62, 110), .seed = 23u});
    // clang-format on
    // clang-format off
    kit::paintHills(c, hillsArea, {.ridge = 0.86, .amplitude = 0.14, .featureWidth = 60, .mistDepth = 12,
                                      .opacity = 0.9, .fadeLeft = 120, .ink = QColor(16, 22, 44), .seed = 37u});
    // clang-format on
    p.begin(&c);
    kit::prepare(p);
    // Gold trim along the foot of the banner.
    p.fillRect(QRect(0, kBannerBottom, kWidth, 2), kGold);
    p.fillRect(QRect(0, kBannerBottom + 2, kWidth, 1), kGoldDeep);
    p.fillRect(QRect(0, kBannerBottom + 5, kWidth, 1), QColor(201, 162, 74, 150));
}

void paintTitle(QImage& c)
{
    // "Vellmoor" in gold leaf over a dark shadow.
    const QFont latin = artFont(Face::SerifBold, 46);
    const QPainterPath name = kit::textAt(QStringLiteral("Vellmoor"), latin, QPointF(22, 60));
    kit::paintSoftShape(c, name.translated(2, 3), QColor(5, 8, 20), 3, 1.0, 1.0);
    kit::paintLettering(c, name, kit::goldLeaf(22, 62), {kGoldLight, 6, 0.25, 1.0}, kGoldDeep, 0.6);

    // The numeral in a cinnabar seal.
    const QRectF seal(252, 14, 58, 58);
    kit::paintSoftShape(c, kit::roundedRect(seal.translated(2, 3), 6), QColor(0, 0, 0), 3, 0.7);
    {
        QPainter p(&c);
        kit::prepare(p);
        QLinearGradient red(0, seal.top(), 0, seal.bottom());
        red.setColorAt(0, kCinnabar);
        red.setColorAt(1, kCinnabarDeep);
        kit::paintSeal(p, {seal, 6, red, QPen(Qt::NoPen), 4, 3, QPen(QColor(250, 232, 200, 200), 1.6)});
    }
    const QPainterPath five =
        kit::textCentred(QStringLiteral("五"), artFont(Face::Kai, 46), seal.center() + QPointF(0, 1));
    kit::paintLettering(c, five, QColor(252, 238, 212), {kCinnabarDeep, 2, 0.6, 0.5});

    // "角色档案" in pale brush lettering beside the seal.
    const QPainterPath archive = kit::textAt(QStringLiteral("角色档案"), artFont(Face::Kai, 32), QPointF(330, 56), 7.0);
    kit::paintSoftShape(c, archive.translated(1, 1.5), QColor(5, 8, 20), 1, 1.0, 0.8);
    kit::paintLettering(c, archive, QColor(250, 240, 218), {kGold, 6, 0.3, 1.0});

    // A whisper of Latin under the name.
    const QPainterPath caption =
        kit::textAt(QStringLiteral("CHARACTER ARCHIVE"), artFont(Face::SerifRegular, 11), QPointF(26, 80), 3.2);
    kit::paintLettering(c, caption, QColor(236, 211, 142, 200), {Qt::transparent, 0, 0, 0});
}

// The exit button's gold bezel in the banner and the about button's plate
// hanging beneath it.
void paintCornerFittings(QImage& c)
{
    const QRect exit = designRect(design::controlId("BitBtn23"));
    const QRect about = designRect(design::controlId("BitBtn28"));
    QPainter p(&c);
    kit::prepare(p);
    const QRectF bezel = QRectF(exit).adjusted(-4.5, -4.5, 4.5, 4.5);
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(QColor(10, 14, 30));
    p.drawRoundedRect(bezel, 7, 7);
    p.setPen(QPen(QColor(236, 211, 142, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bezel.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);

    // Two cords from the banner to the plate.
    const QRectF plate = QRectF(about).adjusted(-6.5, -5.5, 6.5, 5.5);
    p.setPen(QPen(kGoldDeep, 1.6));
    for (const double x : {plate.left() + 12, plate.right() - 12}) {
        p.drawLine(QPointF(x, kBannerBottom + 3), QPointF(x, plate.top()));
        p.setBrush(kGold);
        p.drawEllipse(QPointF(x, plate.top()), 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
    }
    p.end();
    kit::paintSoftShape(c, kit::roundedRect(plate.translated(1, 2), 5), QColor(60, 40, 10), 2, 0.5);
    QPainter q(&c);
    kit::prepare(q);
    QLinearGradient face(0, plate.top(), 0, plate.bottom());
    face.setColorAt(0, kIndigoMid);
    face.setColorAt(1, kIndigo);
    q.setPen(QPen(kGold, 1.5));
    q.setBrush(face);
    q.drawRoundedRect(plate, 5, 5);
}

// A heading of the grid: brush characters flanked by gold rules with a
// diamond at their inner ends.
void paintSectionHeading(QImage& c, const QString& text, QPointF centre, double halfSpan)
{
    const QPainterPath word = kit::textCentred(text, artFont(Face::Kai, 27), centre, 14.0);
    const QRectF box = word.boundingRect();
    kit::paintLettering(c, word, kit::indigoInk(box.top(), box.bottom()), {QColor(255, 248, 225), 4, 0.9, 2.0});
    QPainter p(&c);
    kit::prepare(p);
    const double y = centre.y() + 1;
    const double gap = box.width() / 2 + 16;
    for (const int side : {-1, 1}) {
        const double inner = centre.x() + side * gap;
        const double outer = centre.x() + side * halfSpan;
        QLinearGradient rule(inner, 0, outer, 0);
        rule.setColorAt(0, kGoldDeep);
        rule.setColorAt(1, QColor(142, 107, 35, 0));
        p.setPen(QPen(QBrush(rule), 1.6));
        p.drawLine(QPointF(inner + side * 7, y), QPointF(outer, y));
        p.setPen(QPen(QBrush(rule), 0.8));
        p.drawLine(QPointF(inner + side * 12, y + 4), QPointF(outer - side * 30, y + 4));
        QPainterPath diamond;
        diamond.moveTo(inner, y - 4.5);
        diamond.lineTo(inner + 4.5, y);
        diamond.lineTo(inner, y + 4.5);
        diamond.lineTo(inner - 4.5, y);
        diamond.closeSubpath();
        p.setPen(Qt::NoPen);
        p.fillPath(diamond, kCinnabar);
    }
}

// The plaque under one character button: what shows, with the colour
// thumbnail at the glyph's place, when the button is hidden.
void paintCell(QImage& c, const design::CastMember& cast)
{
    const QRect button = designRect(cast.button);
    const bool protagonist = cast.role == design::CastRole::Protagonist;
    const QRectF plaque = QRectF(button).adjusted(-2.5, -2.5, 2.5, 2.5);
    kit::paintSoftShape(c, kit::roundedRect(plaque.translated(1, 2), 5), QColor(70, 46, 14), 3,
                        protagonist ? 0.55 : 0.4);
    QPainter p(&c);
    kit::prepare(p);
    QLinearGradient face(0, plaque.top(), 0, plaque.bottom());
    face.setColorAt(0, kIndigoMid);
    face.setColorAt(1, kIndigoNight);
    p.setPen(QPen(protagonist ? kGold : kGoldDeep, protagonist ? 1.8 : 1.2));
    p.setBrush(face);
    p.drawRoundedRect(plaque, 5, 5);
    if (protagonist) {
        p.setPen(QPen(QColor(236, 211, 142, 140), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(plaque.adjusted(2.5, 2.5, -2.5, -2.5), 3.5, 3.5);
    }
    // A fine gold frame around the thumbnail, then the thumbnail itself.
    const QPoint at = button.topLeft() + QPoint(kThumbOffsetX, kThumbOffsetY);
    p.setPen(QPen(kGoldLight, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at, QSizeF(kThumbSize, kThumbSize)).adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(at, cachedHeadThumbnail(cast.name, kit::scaleOf(c)));
    p.end();

    // The name above the button.
    const QFont font = artFont(protagonist ? Face::SerifBold : Face::SerifRegular, protagonist ? 14 : 13);
    const QPainterPath name = kit::textAt(qs(cast.name), font, QPointF(0, 0), protagonist ? 0.6 : 0.3);
    const QRectF nb = name.boundingRect();
    const QPointF origin(button.center().x() + 0.5 - nb.center().x(), button.top() - 5.5);
    kit::paintLettering(c, name.translated(origin), protagonist ? QColor(kIndigo) : QColor(kInk),
                        {QColor(255, 250, 232), 2, 0.8, 1.0});
}

void paintGrid(QImage& c)
{
    paintSectionHeading(c, QStringLiteral("主角"), QPointF(238.5, 130), 200);
    paintSectionHeading(c, QStringLiteral("配角"), QPointF(219.5, 262), 215);
    for (const design::CastMember& cast : design::kCast)
        paintCell(c, cast);

    // The divider between the grid and the portrait side.
    QPainter p(&c);
    kit::prepare(p);
    QLinearGradient rule(0, kBannerBottom + 10, 0, kHeight);
    rule.setColorAt(0, QColor(142, 107, 35, 0));
    rule.setColorAt(0.15, kGoldDeep);
    rule.setColorAt(0.85, kGoldDeep);
    rule.setColorAt(1, QColor(142, 107, 35, 0));
    p.setPen(QPen(QBrush(rule), 1.4));
    p.drawLine(QPointF(kGridRight + 0.5, kBannerBottom + 14), QPointF(kGridRight + 0.5, kHeight - 6));
    p.setPen(QPen(QBrush(rule), 0.7));
    p.drawLine(QPointF(kGridRight + 4.5, kBannerBottom + 40), QPointF(kGridRight + 4.5, kHeight - 30));
}

// The grid's free corners: a plum branch at the lower left, the archive's
// seal at the lower right.
void paintGridCorners(QImage& c)
{
    kit::paintPlumBranch(c, QPointF(0, 639), 40, 86, 5u, 1.0);
    kit::paintWornSeal(c, QRectF(386, 586, 44, 44), QStringLiteral("角色档案"), 0x5EA1u);
}

void paintPortraitMat(QImage& c)
{
    // Shadow, then the dark mat with a gold line inside its edge.
    const QRectF mat(kMat);
    const QRectF tab(kTab);
    QPainterPath body = kit::roundedRect(mat, 12).united(kit::roundedRect(tab.adjusted(0, 0, 0, 30), 9));
    kit::paintSoftShape(c, body.translated(2, 4), QColor(60, 38, 10), 6, 0.55);
    QPainter p(&c);
    kit::prepare(p);
    QLinearGradient ink(0, tab.top(), 0, mat.bottom());
    ink.setColorAt(0, kIndigo);
    ink.setColorAt(1, kIndigoNight);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(body);
    p.setPen(QPen(kGold, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    const QPainterPath inner =
        kit::roundedRect(mat.adjusted(5, 5, -5, -5), 8).united(kit::roundedRect(tab.adjusted(5, 5, -5, 40), 6));
    p.setPen(QPen(QColor(201, 162, 74, 110), 0.8));
    p.drawPath(inner);
    // The gold edge of the opening itself: it becomes the window's rim.
    const QRectF opening = QRectF(fw::kOpening).adjusted(-0.5, -0.5, 0.5, 0.5);
    p.setPen(QPen(kGoldLight, 2.0));
    p.drawRoundedRect(opening, fw::kCornerRadius + 0.5, fw::kCornerRadius + 0.5);
    p.end();

    // The heading on the tab; its pale glow drifts into the window as haze.
    const QPainterPath heading = kit::textCentred(QStringLiteral("角色档案"), artFont(Face::Kai, 30),
                                                  QPointF(tab.center().x(), tab.top() + 26), 9.0);
    const QRectF hb = heading.boundingRect();
    kit::paintSoftShape(c, heading.translated(1, 1.5), QColor(5, 8, 20), 1, 1.0, 0.8);
    kit::paintLettering(c, heading, kit::goldLeaf(hb.top(), hb.bottom()), {QColor(255, 246, 220), 6, 0.18, 1.0},
                        QColor(255, 236, 170), 0.4);

    // A rule running from the tab to the right edge, with a small caption.
    QPainter q(&c);
    kit::prepare(q);
    q.setPen(QPen(kGoldDeep, 1.2));
    q.drawLine(QPointF(tab.right() + 12, 176.5), QPointF(mat.right() - 10, 176.5));
    q.setPen(QPen(QColor(142, 107, 35, 120), 0.7));
    q.drawLine(QPointF(tab.right() + 24, 180.5), QPointF(mat.right() - 24, 180.5));
    q.end();
    const QPainterPath caption =
        kit::textAt(QStringLiteral("画像 · 设定 · 小传"), artFont(Face::Kai, 15), QPointF(0, 0), 1.0);
    kit::paintLettering(c, caption.translated(mat.right() - 12 - caption.boundingRect().right(), 170), QColor(kIndigo),
                        {QColor(255, 250, 232), 2, 0.7, 1.0});
}

// The light ledger along the bottom that holds the weapon, poem and profile
// buttons. Kept pale, close to the poem glyph's white corners.
void paintLedger(QImage& c)
{
    const QRectF ledger(kLedger);
    kit::paintSoftShape(c, kit::roundedRect(ledger.translated(0, -1), 10), QColor(70, 46, 14), 4, 0.45);
    QPainter p(&c);
    kit::prepare(p);
    p.setPen(QPen(kGold, 1.6));
    p.setBrush(kRicePaper);
    p.drawRoundedRect(ledger, 10, 10);
    p.setPen(QPen(QColor(201, 162, 74, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(ledger.adjusted(4, 4, -4, -4), 7, 7);
    p.end();
    // A small caption leading to the profile button.
    const QRect profile = designRect(design::controlId("BitBtn25"));
    const QPainterPath caption = kit::textAt(QStringLiteral("人物小传"), artFont(Face::Kai, 16), QPointF(0, 0), 2.0);
    const QRectF cb = caption.boundingRect();
    const QPointF at(profile.left() - 16 - cb.right(), 621 - cb.bottom() + 2);
    kit::paintLettering(c, caption.translated(at), QColor(kIndigo), {Qt::transparent, 0, 0, 0});
    QPainter q(&c);
    kit::prepare(q);
    QPainterPath diamond;
    const QPointF d(profile.left() - 8.5, 614.5);
    diamond.moveTo(d + QPointF(0, -3.5));
    diamond.lineTo(d + QPointF(3.5, 0));
    diamond.lineTo(d + QPointF(0, 3.5));
    diamond.lineTo(d + QPointF(-3.5, 0));
    diamond.closeSubpath();
    q.fillPath(diamond, kCinnabar);
}

// The haze's opacity at a point (x, y) of its strip that stands for a pixel,
// before rounding: brightest just under the heading, dying away downward and
// toward both ends.
double hazeField(double x, double y)
{
    const QRect h = fw::kHaze;
    const double u = (x - h.left() + 0.5) / h.width();
    const double ends = std::clamp(std::min(u, 1.0 - u) / 0.16, 0.0, 1.0);
    const double taper = ends * ends * (3 - 2 * ends);
    const double fall = std::exp(-(y - h.top()) / 3.2);
    const double cloud =
        0.55 + 0.9 * kit::fractalNoise(static_cast<float>(x) / 11.0f, static_cast<float>(y) / 4.0f, 0x4A2Eu, 3);
    return 32.0 * taper * fall * cloud;
}

// Cuts the portrait window into the finished frame: the rounded opening,
// its rim and the haze. Everything else stays opaque. The rim and the
// glints are whole logical pixels at every scale.
void cutPortraitWindow(QImage& img)
{
    const int s = kit::scaleOf(img);
    const QRect o = fw::kOpening;
    const QRectF shape(o);
    const int straightTop = o.top() + static_cast<int>(fw::kCornerRadius);
    const int straightBottom = o.bottom() - static_cast<int>(fw::kCornerRadius);
    const int straightLeft = o.left() + static_cast<int>(fw::kCornerRadius);
    const int straightRight = o.right() - static_cast<int>(fw::kCornerRadius);
    auto setAlpha = [&img](int x, int y, int a) {
        const QRgb c = img.pixel(x, y);
        img.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), a));
    };
    // Every device pixel of the logical pixel (x, y).
    auto forCell = [s](int x, int y, auto&& f) {
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i)
                f(x * s + i, y * s + j);
    };
    const QRect d = kit::toDevice(o, s);
    for (int y = d.top(); y <= d.bottom(); ++y) {
        for (int x = d.left(); x <= d.right(); ++x) {
            const int a =
                static_cast<int>(std::lround(255.0 * (1.0 - kit::roundedCoverage(shape, fw::kCornerRadius, x, y, s))));
            if (a == 0 && fw::kHaze.contains(kit::cellOf(x, s), kit::cellOf(y, s))) {
                const double field = hazeField(kit::sampleOf(x, s), kit::sampleOf(y, s));
                const int h = std::min(fw::kHazeMaxAlpha, static_cast<int>(std::lround(field)));
                img.setPixel(x, y, qRgba(255, 255, 255, h));
                continue;
            }
            setAlpha(x, y, a);
        }
    }
    // Glints: a few bright motes in the haze.
    kit::Rng rng(0x6117u);
    for (int i = 0; i < 14; ++i) {
        const int x = fw::kHaze.left() + 24 + static_cast<int>(rng.range(0, fw::kHaze.width() - 48));
        const int y = fw::kHaze.top() + static_cast<int>(rng.range(0, 6));
        const int a = static_cast<int>(rng.range(120, fw::kHazeMaxAlpha + 1));
        forCell(x, y, [&](int dx, int dy) { img.setPixel(dx, dy, qRgba(255, 255, 255, a)); });
    }
    for (int y = straightTop; y <= straightBottom; ++y) {
        forCell(o.left() - 1, y, [&](int dx, int dy) { setAlpha(dx, dy, fw::kLeftRimAlpha); });
        forCell(o.right() + 1, y, [&](int dx, int dy) { setAlpha(dx, dy, fw::kRightRimAlpha); });
    }
    for (int x = straightLeft; x <= straightRight; ++x)
        forCell(x, o.top() - 1, [&](int dx, int dy) { setAlpha(dx, dy, fw::kTopRimAlpha); });
}

}  // namespace

QImage paintFrame(int scale)
{
    QImage c = kit::newCanvas(kWidth, kHeight, scale, kParchment);
    paintGround(c);
    paintBanner(c);
    paintTitle(c);
    paintCornerFittings(c);
    paintGrid(c);
    paintGridCorners(c);
    paintPortraitMat(c);
    paintLedger(c);
    QImage img = kit::toStraight(c);
    cutPortraitWindow(img);
    return img;
}

}  // namespace vm::forge
