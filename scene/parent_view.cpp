#include "scene/parent_view.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/fresh_pages.h"
#include "scene/ratio_change.h"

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

Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

ParentView::ParentView(Backdrop backdrop, QWidget* parent) : QWidget(parent), backdrop_(backdrop)
{
    // Every pixel is painted here, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ParentView::addImage(ControlId id, const QRect& rect, assets::Picture picture, bool visible)
{
    const bool opaqueCover = !picture.isEmpty() && !picture.isTransparent() && picture.width() >= rect.width() &&
                             picture.height() >= rect.height();
    images_.push_back({id, rect, std::move(picture), visible, opaqueCover, false, {}, {}});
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
    const auto below =
        std::find_if(images_.begin(), images_.end(), [id](const ImageControl& img) { return img.id == id; });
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

QRect ParentView::opaquePart(const ImageControl& img, const assets::Picture& drawn, const DeviceGrid& grid)
{
    if (!img.coversOpaquely)
        return {};
    const QRect control = grid.map(img.rect);
    return {control.topLeft(), QSize(control.width(), std::min(control.height(), drawn.rowsAvailable()))};
}

void ParentView::askDoubles(const QRect& area, const DeviceGrid& grid) const
{
    if (!doubleSupply_)
        return;
    std::vector<ControlId> ids;
    std::vector<const ImageControl*> asking;
    for (const auto& img : images_)
        if (img.visible && !img.doubleAsked && grid.map(img.rect).intersects(area)) {
            ids.push_back(img.id);
            asking.push_back(&img);
        }
    if (ids.empty())
        return;
    auto made = doubleSupply_(ids);
    for (std::size_t i = 0; i < asking.size(); ++i) {
        asking[i]->doubleAsked = true;
        if (i >= made.size())
            continue;
        if (made[i])
            asking[i]->doubled = std::move(made[i]).value();
        else if (errorSink_)
            errorSink_(made[i].error());
    }
}

const assets::Picture& ParentView::pictureOn(const ImageControl& img, const DeviceGrid& grid, bool& decoded) const
{
    // The one decode of a picture: its draw will not report the error again.
    auto decodeFirst = [&](const assets::Picture& picture) {
        if (picture.isDecoded())
            return;
        decoded = true;
        if (auto error = picture.decode(); error && errorSink_)
            errorSink_(*error);
    };
    if (grid.ratio == 1.0) {
        // An opaque JPEG is decoded before the background is painted, so
        // that its decoded rows are known; any other decodes as it draws.
        if (!img.picture.isDecoded()) {
            decoded = true;
            if (img.coversOpaquely)
                decodeFirst(img.picture);
        }
        return img.picture;
    }
    const assets::Picture& source = grid.ratio > 1.0 && !img.doubled.isEmpty() ? img.doubled : img.picture;
    decodeFirst(source);
    const QSize size = grid.map(QRect(img.rect.topLeft(), QSize(img.picture.width(), img.picture.height()))).size();
    if (source.width() == size.width() && source.height() == size.height())
        return source;
    if (img.onDevice.width() != size.width() || img.onDevice.height() != size.height())
        img.onDevice = source.resampled(size.width(), size.height());
    return img.onDevice;
}

void ParentView::paintBackground(Surface& target, const QRect& area, const DeviceGrid& grid,
                                 const std::vector<const assets::Picture*>& drawn) const
{
    // No background under the rows an opaque picture paints; below the rows
    // a damaged JPEG has, what lies beneath is painted as anywhere else.
    QRegion bare(area);
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (drawn[i])
            bare -= opaquePart(images_[i], *drawn[i], grid);
    // A raised bevel one pixel thick at ratio 1 (the ratio rounded on
    // other screens): light top and left lines (the fill's own colour),
    // dark right column and bottom row.
    const int line = grid.lineWidth();
    const QRect whole = grid.map(rect());
    const QRect right(whole.right() + 1 - line, whole.top(), line, whole.height());
    const QRect bottom(whole.left(), whole.bottom() + 1 - line, whole.width(), line);
    for (const QRect& r : bare) {
        fill(target, toRect(r), backdrop_ == Backdrop::White ? kWhite : kBtnHighlight);
        if (backdrop_ != Backdrop::RaisedPanel)
            continue;
        fill(target, toRect(r & right), kBtnShadow);
        fill(target, toRect(r & bottom), kBtnShadow);
    }
}

void ParentView::paintBeneath(Surface& target, const QRect& area, const QPoint& origin) const
{
    paintBeneath(target, area.translated(-origin), DeviceGrid{1.0, double(-origin.x()), double(-origin.y())});
}

void ParentView::paintBeneath(Surface& target, const QRect& area, const DeviceGrid& grid) const
{
    if (grid.ratio > 1.0)
        askDoubles(area, grid);
    // What each visible control in the area draws, decoded before the
    // background is painted. A first decode reads a stream; its pages may
    // go back afterwards.
    bool decoded = false;
    std::vector<const assets::Picture*> drawn(images_.size(), nullptr);
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i].visible && grid.map(images_[i].rect).intersects(area))
            drawn[i] = &pictureOn(images_[i], grid, decoded);
    paintBackground(target, area, grid, drawn);
    for (std::size_t i = 0; i < images_.size(); ++i) {
        if (!drawn[i])
            continue;
        const ImageControl& img = images_[i];
        const Rect clip = toRect(grid.map(img.rect) & area).intersected(target.bounds());
        if (clip.empty())
            continue;
        if (auto error = drawn[i]->draw(target, clip, grid.x(img.rect.x()), grid.y(img.rect.y())); error && errorSink_)
            errorSink_(*error);
    }
    if (decoded && payloadRelease_)
        payloadRelease_();
}

bool ParentView::event(QEvent* event)
{
    // At another ratio the next paint redraws everything;
    // copies made for the old ratio go, and the doubles too on a screen at 1.
    if (isRatioChange(*event)) {
        backing_ = QImage();
        const bool plain = devicePixelRatioF() <= 1.0;
        for (auto& img : images_) {
            img.onDevice = {};
            if (plain) {
                img.doubled = {};
                img.doubleAsked = false;
            }
        }
        update();
    }
    return QWidget::event(event);
}

void ParentView::resizeEvent(QResizeEvent*)
{
    backing_ = QImage();  // made again at the next paint that needs it
}

namespace {

// The image Qt paints this widget into, when its pixels have the surface's
// 32-bit layout. Premultiplied ARGB32 (the X11 backing store's format)
// qualifies as well as RGB32: the scene writes only opaque pixels, and an
// opaque pixel is the same word in both formats.
QImage* opaqueLayoutImage(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool opaqueLayout =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    return opaqueLayout ? image : nullptr;
}

Surface surfaceOf(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

// The backing store, when it has that layout at one device pixel per pixel,
// reached by a whole pixel translation: the scene can then draw straight
// into it, with no image of its own and no copy.
std::optional<Surface> backingStoreSurface(QPainter& painter, QPoint& offset)
{
    QImage* image = opaqueLayoutImage(painter);
    const QTransform t = painter.deviceTransform();
    if (!image || image->devicePixelRatio() != 1.0 || t.type() > QTransform::TxTranslate ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return std::nullopt;
    offset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return surfaceOf(*image);
}

// The same at a device pixel ratio other than 1: the image at that ratio,
// the widget starting on a whole pixel of it.
std::optional<Surface> deviceSurface(QPainter& painter, const DeviceGrid& grid)
{
    QImage* image = opaqueLayoutImage(painter);
    const QTransform t = painter.deviceTransform();
    if (!image || t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() != image->devicePixelRatio() ||
        grid.originX != std::floor(grid.originX) || grid.originY != std::floor(grid.originY))
        return std::nullopt;
    return surfaceOf(*image);
}

}  // namespace

void ParentView::paintEvent(QPaintEvent* event)
{
    // Qt has already left out the areas of opaque children (the buttons).
    const QRegion damaged = event->region() & rect();
    QPainter painter(this);
    if (devicePixelRatioF() != 1.0) {
        paintDevice(painter, damaged);
        return;
    }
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

// At a ratio other than 1: the damaged area's device pixels, those Qt lets
// this widget paint.
void ParentView::paintDevice(QPainter& painter, const QRegion& damaged)
{
    const DeviceGrid grid = gridOf(painter);
    QRegion device = grid.map(damaged);
    if (const QRegion allowed = painter.paintEngine()->systemClip(); !allowed.isEmpty())
        device &= allowed;
    if (auto direct = deviceSurface(painter, grid)) {
        backing_ = QImage();
        assets::populateFreshPages(direct->pixels, static_cast<std::size_t>(direct->stride) * direct->height * 4);
        for (const QRect& r : device)
            paintBeneath(*direct, r, grid);
        return;
    }
    const QPoint at(grid.x(0), grid.y(0));
    const DeviceGrid own = grid.from(at);
    const QSize size = own.map(rect()).size();
    if (backing_.size() != size)
        backing_ = QImage(size, QImage::Format_RGB32);
    Surface surface = surfaceOf(backing_);
    for (const QRect& r : device)
        paintBeneath(surface, r.translated(-at), own);
    for (const QRect& r : device)
        drawAtDevicePixels(painter, backing_, at, r.translated(-at));
}

Surface ParentView::paintBeneathChild(DeviceBuffer& buffer, const QWidget& child) const
{
    Surface surface = surfaceOf(buffer.image);
    paintBeneath(surface, QRect(QPoint(0, 0), buffer.image.size()), buffer.grid.movedBy(-child.pos()));
    return surface;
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
