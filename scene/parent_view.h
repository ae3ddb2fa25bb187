#pragma once
// A parent of the scene (the main window's client area or the detail panel):
// a widget that paints its own background and its image controls, in creation
// order, for the damaged area only: straight into Qt's backing store where
// its pixel layout allows, else into an RGB32 image of its own that it then
// copies. Its windowed children (buttons, panel, radio buttons) are ordinary
// child widgets stacked above it.

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

#include "assets/error.h"
#include "assets/picture/picture.h"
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
    // Sizes `buffer` (RGB32) to `child` and fills it with what this parent
    // shows beneath the child: the first step of painting a windowed control
    // off screen. Returns the buffer as a drawing surface.
    Surface paintBeneathChild(QImage& buffer, const QWidget& child) const;

    // Called with the error of a picture that failed at its first draw.
    void setErrorSink(std::function<void(const Error&)> sink) { errorSink_ = std::move(sink); }
    // Called after a paint that decoded a picture from its payload.
    void setPayloadRelease(std::function<void()> release) { payloadRelease_ = std::move(release); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ImageControl {
        ControlId id;
        QRect rect;
        assets::Picture picture;
        bool visible;
        bool coversOpaquely;  // opaque picture at least as large as the control
    };

    // Decodes the JPEG pictures about to be drawn in `area` for the first
    // time, so that their decoded rows are known before the background is.
    void decodeBeforeFirstDraw(const QRect& area) const;
    // The area of a control its picture paints opaquely: the rows it has,
    // when it is opaque and at least as large as the control; else nothing.
    static QRect opaquePart(const ImageControl& img);

    void paintBackground(Surface& target, const QRect& area, const QPoint& origin) const;

    Backdrop backdrop_;
    std::vector<ImageControl> images_;
    // RGB32, the size of the widget; only when Qt's own backing store cannot
    // be drawn into directly (another pixel format, a scaled display).
    QImage backing_;
    std::function<void(const Error&)> errorSink_;
    std::function<void()> payloadRelease_;
};

}  // namespace vm::scene
