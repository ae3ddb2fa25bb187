#pragma once
// A parent of the scene (the main window's client area or the detail panel):
// a widget that paints its own background and its image controls, in creation
// order, for the damaged area only: straight into Qt's backing store where
// its pixel layout allows, else into an RGB32 image of its own that it then
// copies. Its windowed children (buttons, panel, radio buttons) are ordinary
// child widgets stacked above it.
//
// At a device pixel ratio other than 1 it paints the device's own pixels:
// each picture from its double-size copy when the ratio is 2, else resampled
// smoothly from it (from the picture itself when there is no double-size
// copy) to the pixels its control covers, made at the first paint that needs
// it and kept while the ratio stays.

#include <QImage>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

#include "assets/error.h"
#include "assets/picture/picture.h"
#include "scene/device_grid.h"
#include "scene/scene_ops.h"

namespace vm::scene {

class ParentView : public QWidget {
public:
    enum class Backdrop { White, RaisedPanel };

    explicit ParentView(Backdrop backdrop, QWidget* parent = nullptr);

    // Appends an image control; later ones are drawn above earlier ones.
    void addImage(ControlId id, const QRect& rect, assets::Picture picture, bool visible);
    // Writes an image control's flag and marks its rectangle for redrawing.
    void setImageVisible(ControlId id, bool visible);
    // True when a visible opaque picture drawn above image control `id`
    // hides the whole of it. A JPEG not drawn yet counts whole, as it will
    // be drawn unless its stream proves damaged.
    bool isCoveredByPicture(ControlId id) const;

    // Paints this parent's background and visible image controls for `area`
    // (in this widget's coordinates) into `target`, where target pixel (x, y)
    // shows this widget's pixel (x + origin.x, y + origin.y). Used for the
    // widget's own paint and by children that show their parent beneath them.
    void paintBeneath(Surface& target, const QRect& area, const QPoint& origin) const;
    // Paints the device pixels `area` of `target` (whose pixels this
    // widget's logical coordinates reach through `grid`) at the grid's ratio.
    void paintBeneath(Surface& target, const QRect& area, const DeviceGrid& grid) const;
    // Sizes `buffer` (RGB32) to `child` and fills it with what this parent
    // shows beneath the child: the first step of painting a windowed control
    // off screen. Returns the buffer as a drawing surface.
    Surface paintBeneathChild(QImage& buffer, const QWidget& child) const;
    // The same at a device pixel ratio: fills the device buffer of `child`.
    Surface paintBeneathChild(DeviceBuffer& buffer, const QWidget& child) const;

    // The double-size pictures of the given image controls, in that order:
    // an empty picture where there is none, an error where one cannot be
    // made (the control then draws from its own picture). Asked only while
    // painting at a ratio above 1, once per control.
    using DoubleSupply = std::function<std::vector<Result<assets::Picture>>(std::span<const ControlId>)>;
    void setDoubleSupply(DoubleSupply supply) { doubleSupply_ = std::move(supply); }

    // Called with the error of a picture that failed at its first draw.
    void setErrorSink(std::function<void(const Error&)> sink) { errorSink_ = std::move(sink); }
    // Called after a paint that decoded a picture from its payload.
    void setPayloadRelease(std::function<void()> release) { payloadRelease_ = std::move(release); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ImageControl {
        ControlId id;
        QRect rect;
        assets::Picture picture;
        bool visible;
        bool coversOpaquely;  // opaque picture at least as large as the control
        // At a ratio above 1: the double-size picture, once asked for.
        mutable bool doubleAsked = false;
        mutable assets::Picture doubled;
        // The picture at the device pixels it covers, when neither the
        // picture nor its double has that size.
        mutable assets::Picture onDevice;
    };

    // The picture image control `img` draws on `grid`: its own at ratio 1,
    // else its double or a copy resampled to the device pixels it covers.
    // Decodes what it draws from, so it reports (once) what fails there.
    // `decoded` is set when it read a stream.
    const assets::Picture& pictureOn(const ImageControl& img, const DeviceGrid& grid, bool& decoded) const;
    // Asks for the doubles of the visible controls in `area` not asked yet.
    void askDoubles(const QRect& area, const DeviceGrid& grid) const;
    void paintDevice(QPainter& painter, const QRegion& damaged);

    // The area of a control its picture paints opaquely: the rows it has,
    // when it is opaque and at least as large as the control; else nothing.
    static QRect opaquePart(const ImageControl& img);
    // The same in device pixels, for the picture drawn there.
    static QRect opaquePart(const ImageControl& img, const assets::Picture& drawn, const DeviceGrid& grid);

    void paintBackground(Surface& target, const QRect& area, const DeviceGrid& grid,
                         const std::vector<const assets::Picture*>& drawn) const;

    Backdrop backdrop_;
    std::vector<ImageControl> images_;
    // RGB32, the size of the widget; only when Qt's own backing store cannot
    // be drawn into directly (another pixel format, a scaled display).
    QImage backing_;
    std::function<void(const Error&)> errorSink_;
    std::function<void()> payloadRelease_;
    DoubleSupply doubleSupply_;
};

}  // namespace vm::scene
