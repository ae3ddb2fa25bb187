#include "scene/parent_view.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/fresh_pages.h"

namespace vm::scene {

namespace {

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kBtnHighlight = 0xffffffffu;  // the panel's fill and light bevel
constexpr std::uint32_t kBtnShadow = 0xffa0a0a0u;     // the panel's dark bevel

void fill(Surface& t, const Rect& r, std::uint32_t colour)
{
    const Rect c = r.intersected(t.bounds());
    for (int y = c.y; y < c.y + c.h; ++y)
        std::fill_n(t.row(y) + c.x, c.w, colour);
}

Rect toSurface(const QRect& r, const QPoint& origin)
{
    return {r.x() - origin.x(), r.y() - origin.y(), r.width(), r.height()};
}

}  // namespace

ParentView::ParentView(Backdrop backdrop, QWidget* parent) : QWidget(parent), backdrop_(backdrop)
{
    // Every pixel is painted here, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ParentView::addImage(ControlId id, const QRect& rect, assets::Picture picture, bool visible)
{
    const bool opaqueCover = !picture.isEmpty() && !picture.isTransparent() &&
                             picture.width() >= rect.width() && picture.height() >= rect.height();
    images_.push_back({id, rect, std::move(picture), visible, opaqueCover});
}

void ParentView::setImageVisible(ControlId id, bool visible)
{
    for (auto& img : images_) {
        if (img.id != id || img.visible == visible)
            continue;
        img.visible = visible;
        update(img.rect);
    }
}

bool ParentView::isCoveredByPicture(ControlId id) const
{
    const auto below = std::find_if(images_.begin(), images_.end(), [id](const ImageControl& img) { return img.id == id; });
    if (below == images_.end())
        return false;
    return std::any_of(below + 1, images_.end(), [&](const ImageControl& img) {
        if (!img.visible)
            return false;
        const QRect cover = img.picture.isDecoded() ? opaquePart(img) : img.coversOpaquely ? img.rect : QRect();
        return cover.contains(below->rect);
    });
}

QRect ParentView::opaquePart(const ImageControl& img)
{
    if (!img.coversOpaquely)
        return {};
    return {img.rect.topLeft(), QSize(img.rect.width(), std::min(img.rect.height(), img.picture.rowsAvailable()))};
}

void ParentView::decodeBeforeFirstDraw(const QRect& area) const
{
    for (const auto& img : images_) {
        if (!img.visible || !img.coversOpaquely || img.picture.isDecoded() || !img.rect.intersects(area))
            continue;
        // The one decode of this picture: its draw will not report the error again.
        if (auto error = img.picture.decode(); error && errorSink_)
            errorSink_(*error);
    }
}

void ParentView::paintBackground(Surface& target, const QRect& area, const QPoint& origin) const
{
    // No background under the rows an opaque picture paints; below the rows
    // a damaged JPEG has, what lies beneath is painted as anywhere else.
    QRegion bare(area);
    for (const auto& img : images_)
        if (img.visible)
            bare -= opaquePart(img);
    for (const QRect& r : bare) {
        fill(target, toSurface(r, origin), backdrop_ == Backdrop::White ? kWhite : kBtnHighlight);
        if (backdrop_ != Backdrop::RaisedPanel)
            continue;
        // A one-pixel raised bevel: light top and left lines (the fill's own
        // colour), dark right column and bottom row.
        const QRect right(width() - 1, 0, 1, height());
        const QRect bottom(0, height() - 1, width(), 1);
        fill(target, toSurface(r & right, origin), kBtnShadow);
        fill(target, toSurface(r & bottom, origin), kBtnShadow);
    }
}

void ParentView::paintBeneath(Surface& target, const QRect& area, const QPoint& origin) const
{
    // A first draw reads a JPEG stream; its pages may go back afterwards.
    const bool decodes = std::any_of(images_.begin(), images_.end(), [&area](const ImageControl& img) {
        return img.visible && !img.picture.isDecoded() && img.rect.intersects(area);
    });
    decodeBeforeFirstDraw(area);
    paintBackground(target, area, origin);
    for (const auto& img : images_) {
        if (!img.visible)
            continue;
        const QRect part = img.rect & area;
        if (part.isEmpty())
            continue;
        const Rect clip = toSurface(part, origin).intersected(target.bounds());
        if (clip.empty())
            continue;
        if (auto error = img.picture.draw(target, clip, img.rect.x() - origin.x(), img.rect.y() - origin.y());
            error && errorSink_)
            errorSink_(*error);
    }
    if (decodes && payloadRelease_)
        payloadRelease_();
}

void ParentView::resizeEvent(QResizeEvent*)
{
    backing_ = QImage();  // made again at the next paint that needs it
}

namespace {

// The backing store Qt paints this widget into, when its pixels have the
// surface layout (32-bit pixels at one device pixel per pixel, reached by a
// whole pixel translation): the scene can then draw straight into it, with
// no image of its own and no copy. Premultiplied ARGB32 (the X11 backing
// store's format) qualifies as well as RGB32: the scene writes only opaque
// pixels, and an opaque pixel is the same word in both formats.
std::optional<Surface> backingStoreSurface(QPainter& painter, QPoint& offset)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QTransform t = painter.deviceTransform();
    const bool opaqueLayout =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    if (!opaqueLayout || image->devicePixelRatio() != 1.0 ||
        t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return std::nullopt;
    offset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return Surface{reinterpret_cast<std::uint32_t*>(image->bits()), image->width(), image->height(),
                   image->bytesPerLine() / 4};
}

}  // namespace

void ParentView::paintEvent(QPaintEvent* event)
{
    // Qt has already left out the areas of opaque children (the buttons).
    const QRegion damaged = event->region() & rect();
    QPainter painter(this);
    QPoint offset;
    if (auto direct = backingStoreSurface(painter, offset)) {
        backing_ = QImage();
        // At the window's first paint the backing store is fresh shared
        // memory that this paint writes whole: map its pages in at once.
        assets::populateFreshPages(direct->pixels, static_cast<std::size_t>(direct->stride) * direct->height * 4);
        for (const QRect& r : damaged)
            paintBeneath(*direct, r, -offset);
        return;
    }
    if (backing_.size() != size())
        backing_ = QImage(size(), QImage::Format_RGB32);
    Surface surface{reinterpret_cast<std::uint32_t*>(backing_.bits()), backing_.width(), backing_.height(),
                    backing_.bytesPerLine() / 4};
    for (const QRect& r : damaged)
        paintBeneath(surface, r, QPoint(0, 0));
    for (const QRect& r : damaged)
        painter.drawImage(r.topLeft(), backing_, r);
}

Surface ParentView::paintBeneathChild(QImage& buffer, const QWidget& child) const
{
    if (buffer.size() != child.size())
        buffer = QImage(child.size(), QImage::Format_RGB32);
    Surface surface{reinterpret_cast<std::uint32_t*>(buffer.bits()), buffer.width(), buffer.height(),
                    buffer.bytesPerLine() / 4};
    paintBeneath(surface, child.geometry(), child.pos());
    return surface;
}

}  // namespace vm::scene
