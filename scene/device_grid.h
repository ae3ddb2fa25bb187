#pragma once
// Where a widget's logical coordinates land on the pixels of the device it
// is painted on, at the window's device pixel ratio. Qt places a widget at a
// fractional ratio by rounding each edge of its rectangle times the ratio
// to the nearest pixel (halves up), so neighbours share an edge and never
// seam; the scene places pictures, faces and lines by the same rule, so they
// meet the pixels Qt gives each widget exactly.

#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <functional>

class QPainter;
class QWidget;

namespace vm::scene {

struct DeviceGrid {
    double ratio = 1.0;
    // Where logical (0, 0) lies on the device, in device pixels.
    double originX = 0.0;
    double originY = 0.0;

    // A logical edge's device column or row.
    int x(int logical) const { return static_cast<int>(std::floor(originX + logical * ratio + 0.5)); }
    int y(int logical) const { return static_cast<int>(std::floor(originY + logical * ratio + 0.5)); }
    // A logical rectangle's device pixels, each edge mapped.
    QRect map(const QRect& r) const
    {
        const int left = x(r.x()), top = y(r.y());
        return {left, top, x(r.x() + r.width()) - left, y(r.y() + r.height()) - top};
    }
    QRegion map(const QRegion& region) const;
    // The same grid seen from device pixel `at` as (0, 0).
    DeviceGrid from(QPoint at) const { return {ratio, originX - at.x(), originY - at.y()}; }
    // The grid of a child widget at logical `pos`, or (negated) of the
    // parent a widget at `pos` lies in.
    DeviceGrid movedBy(QPoint pos) const;
    // A line one logical pixel thick, in device pixels: the ratio rounded,
    // at least one.
    int lineWidth() const { return std::max(1, static_cast<int>(std::floor(ratio + 0.5))); }
};

// The grid of the widget `painter` paints, read from its device transform
// (a scale by the ratio and a translation); the origin is snapped to a whole
// pixel when it lies within rounding error of one.
DeviceGrid gridOf(const QPainter& painter);

// Draws `image` (device pixels, ratio 1) with its top-left at device pixel
// `at` of the painter's device, one image pixel to one device pixel,
// whatever the painter's ratio. The painter's clip still applies.
void drawAtDevicePixels(QPainter& painter, const QImage& image, QPoint at, const QRect& source = {});

// An RGB32 buffer for the device pixels `device` covers, and the grid of a
// widget's logical coordinates in it. Buttons paint themselves into one,
// then copy it to the screen with drawAtDevicePixels.
struct DeviceBuffer {
    QImage image;
    QRect device;     // where the buffer lies on the paint device
    DeviceGrid grid;  // the widget's logical coordinates in the buffer
};
DeviceBuffer deviceBuffer(const QPainter& painter, const QWidget& widget);
// Runs `draw` with a painter on the buffer at its ratio, logical (0, 0) at
// the widget's origin: the style draws faces and marks there as it would
// on the screen.
void drawOnBuffer(DeviceBuffer& buffer, const std::function<void(QPainter&)>& draw);

}  // namespace vm::scene
