#include "scene/device_grid.h"

#include <QPainter>
#include <QWidget>

namespace vm::scene {

namespace {

// Offsets Qt computes as position × ratio can miss a whole pixel by a
// rounding error; a grid origin that close to one is that pixel.
double snapped(double v)
{
    const double whole = std::round(v);
    return std::abs(v - whole) < 1e-6 ? whole : v;
}

}  // namespace

QRegion DeviceGrid::map(const QRegion& region) const
{
    QRegion out;
    for (const QRect& r : region)
        out += map(r);
    return out;
}

DeviceGrid DeviceGrid::movedBy(QPoint pos) const
{
    return {ratio, snapped(originX + pos.x() * ratio), snapped(originY + pos.y() * ratio)};
}

DeviceGrid gridOf(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    return {t.m11(), snapped(t.dx()), snapped(t.dy())};
}

void drawAtDevicePixels(QPainter& painter, const QImage& image, QPoint at, const QRect& source)
{
    painter.save();
    // A world transform that undoes the device transform leaves one image
    // pixel per device pixel.
    painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * painter.deviceTransform().inverted());
    QImage plain = image;  // shares the pixels; only the ratio differs
    plain.setDevicePixelRatio(1.0);
    const QRect from = source.isNull() ? plain.rect() : source;
    painter.drawImage(from.topLeft(), plain, from);
    painter.restore();
}

DeviceBuffer deviceBuffer(const QPainter& painter, const QWidget& widget)
{
    const DeviceGrid grid = gridOf(painter);
    const QRect device = grid.map(widget.rect());
    DeviceBuffer buffer{QImage(device.size(), QImage::Format_RGB32), device, grid.from(device.topLeft())};
    return buffer;
}

void drawOnBuffer(DeviceBuffer& buffer, const std::function<void(QPainter&)>& draw)
{
    buffer.image.setDevicePixelRatio(buffer.grid.ratio);
    {
        QPainter painter(&buffer.image);
        painter.translate(buffer.grid.originX / buffer.grid.ratio, buffer.grid.originY / buffer.grid.ratio);
        draw(painter);
    }
    buffer.image.setDevicePixelRatio(1.0);
}

}  // namespace vm::scene
