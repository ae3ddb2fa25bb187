// The weapon backdrop: a pale scroll page, columns of faint vertical verse in
// brush script behind the weapon names, a thin gold border, and four white
// marks under the radio buttons' circles so they read clearly on the page.
#include <QLinearGradient>
#include <algorithm>
#include <cmath>

#include "forge/art/sheets/weapon_backdrop.h"

#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/palette.h"
#include "forge/art/kit/paper.h"
#include "forge/art/sheets/sheets.h"

namespace vm::forge {
namespace {

namespace wb = weapon_backdrop;

// Old verse about blades and the road, set in columns right to left as a
// scroll is read.
constexpr const char* kVerse[] = {
    "十年磨一剑霜刃未曾试", "今日把示君谁有不平事", "赵客缦胡缨吴钩霜雪明", "银鞍照白马飒沓如流星",
    "十步杀一人千里不留行", "事了拂衣去深藏身与名", "闲过信陵饮脱剑膝前横", "将炙啖朱亥持觞劝侯嬴",
    "三杯吐然诺五岳倒为轻", "眼花耳热后意气素霓生", "救赵挥金锤邯郸先震惊", "千秋二壮士烜赫大梁城",
    "纵死侠骨香不惭世上英", "谁能书阁下白首太玄经",
};

// Columns start at x = 414 and step left by 31 while x stays above 16, which gives 13 columns, the
// last at x = 42. The modulo keeps the verse index in range if the page grows wider than the list
// of verses can fill.
void paintVerseColumns(QImage& c)
{
    const QFont kai = artFont(Face::Kai, 19);
    QPainter p(&c);
    kit::prepare(p);
    constexpr double kColumnStep = 31.0;
    constexpr double kFirstColumn = wb::kWidth - 30.0;
    int column = 0;
    for (double x = kFirstColumn; x > 16; x -= kColumnStep, ++column) {
        const QString line = QString::fromUtf8(kVerse[column % std::size(kVerse)]);
        // Tops cycle through 30, 37 and 44, so neighbouring columns don't line up in rows.
        const double top = 30 + (column % 3) * 7;
        for (int i = 0; i < line.size(); ++i) {
            const double y = top + i * 24.5;
            if (y > wb::kPageHeight - 26)
                break;
            // One UTF-16 unit is one whole character here, because every character in the verses
            // lies in the basic plane.
            const QPainterPath ch = kit::textCentred(line.mid(i, 1), kai, QPointF(x, y));
            p.fillPath(ch, QColor(92, 70, 40, 30));
        }
    }
}

void paintMarks(QImage& c)
{
    QPainter p(&c);
    kit::prepare(p);
    for (const QRect& m : wb::kMarks) {
        // QRect corners are inclusive, so the first mark, 70–85 by 40–56, is 16 × 17 with its
        // centre at (78, 48.5) and r = 8.
        const QPointF centre(m.left() + m.width() / 2.0, m.top() + m.height() / 2.0);
        const double r = std::min(m.width(), m.height()) / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(201, 162, 74, 90));
        // The gold disc goes down first and 1.6 larger, so the white one leaves a thin ring of it
        // showing.
        p.drawEllipse(centre, r + 1.6, r + 1.6);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, r, r);
    }
}

}  // namespace

QImage paintWeaponBackdrop(int scale)
{
    QImage c = kit::newCanvas(wb::kWidth, wb::kHeight, scale, palette::kRicePaper);
    kit::paintPaper(c, QRect(0, 0, wb::kWidth, wb::kPageHeight), QColor(248, 241, 226), 0x15A7u, 5.0f, 2.0f);
    {
        // The block ends this painter before paintVerseColumns opens its own, since an image takes
        // only one active painter at a time.
        QPainter p(&c);
        kit::prepare(p);
        // Warmer toward the page's edges, like an old sheet.
        QLinearGradient edge(0, 0, wb::kWidth, 0);
        edge.setColorAt(0.0, QColor(200, 170, 110, 40));
        edge.setColorAt(0.12, QColor(200, 170, 110, 0));
        edge.setColorAt(0.88, QColor(200, 170, 110, 0));
        edge.setColorAt(1.0, QColor(200, 170, 110, 40));
        p.fillRect(QRect(0, 0, wb::kWidth, wb::kPageHeight), edge);
    }
    paintVerseColumns(c);
    {
        QPainter p(&c);
        kit::prepare(p);
        const QRectF page(0, 0, wb::kWidth, wb::kPageHeight);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::kGold, 1.4));
        // The radius shrinks roughly with the inset, 36 to 30 here and 26 for the inner line, so
        // both borders run parallel to the page's corner.
        p.drawPath(kit::roundedRect(page.adjusted(6.5, 6.5, -6.5, -6.5), wb::kCornerRadius - 6));
        p.setPen(QPen(QColor(142, 107, 35, 110), 0.8));
        p.drawPath(kit::roundedRect(page.adjusted(10.5, 10.5, -10.5, -10.5), wb::kCornerRadius - 10));
    }
    paintMarks(c);

    // Alpha is written only after the conversion to straight alpha, so the colours need no
    // rescaling when it changes.
    QImage img = kit::toStraight(c);
    const QRectF page(0, 0, wb::kWidth, wb::kPageHeight);
    for (int y = 0; y < wb::kHeight * scale; ++y)
        for (int x = 0; x < wb::kWidth * scale; ++x) {
            // Alpha is replaced, not multiplied: the page outline alone decides it, and the foot
            // strip becomes 0 whatever was painted there.
            const int a =
                kit::cellOf(y, scale) >= wb::kPageHeight
                    ? 0
                    : static_cast<int>(std::lround(255.0 * kit::roundedCoverage(page, wb::kCornerRadius, x, y, scale)));
            const QRgb v = img.pixel(x, y);
            img.setPixel(x, y, qRgba(qRed(v), qGreen(v), qBlue(v), a));
        }
    return img;
}

}  // namespace vm::forge
