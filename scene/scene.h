#pragma once
// The 98 controls of the main window, made from the design table in creation
// order, and the operations the click handlers use on them. The visibility
// and checked flags live here; the widgets only mirror them.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "assets/error.h"
#include "assets/picture/coverage_mask.h"
#include "assets/picture/picture.h"
#include "scene/payload_source.h"
#include "scene/picture_batch.h"
#include "scene/scene_ops.h"

class QWidget;

namespace vm::scene {

class BitmapButton;
class ParentView;
class StartDoubles;

// What the scene needs from the application shell around it.
class SceneHost {
public:
    virtual ~SceneHost() = default;
    virtual MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                                     MessageButtons buttons) = 0;
    virtual void close() = 0;
    // An error raised by a handler or by a picture at its first paint; the
    // shell shows it and the program goes on.
    virtual void reportError(const Error& error) = 0;
    // A button caption's pixels, rendered ahead of time in the window font
    // at `scale` 1 or 2 (see BitmapButton::setCaptionArt). A host without
    // them returns an empty mask: at scale 1 the caption is then not
    // painted, though its text stays the button's text for screen readers;
    // at scale 2 the caption is resampled from its scale-1 art.
    virtual assets::CoverageMask captionArt(std::string_view caption, int scale) const
    {
        static_cast<void>(caption);
        static_cast<void>(scale);
        return {};
    }
};

// The handler bound to a design's handler name, or nullptr if none is.
using HandlerLookup = std::function<Handler(std::string_view name)>;

// Where the scene's pictures come from besides their payloads.
struct PictureSupply {
    // Static payloads are kept by view rather than copied.
    assets::PayloadLifetime lifetime = assets::PayloadLifetime::Transient;
    // Called whenever payload bytes have been read (see PayloadRelease).
    PayloadRelease release;
    // A batch begun on imagePayloads(payloads) before the window: the image
    // controls' pictures come from it, and so do the buttons' glyphs when it
    // was also given glyphPayloads(payloads). Without it, all are made here.
    PictureBatch* started = nullptr;
    // The payloads at twice the size, by the same keys: read only when the
    // window is first painted at a device pixel ratio above 1. Empty when
    // there are none; pictures are then resampled from their own size.
    PayloadSource doublePayloads = {};
    // The doubles of what shows at start, begun before the window when the
    // screen's ratio was known to be above 1: the first paint above 1 takes
    // them from it and reads only the rest. Null when none were begun.
    StartDoubles* startedDoubles = nullptr;
};

class Scene final : public SceneOps {
public:
    // Creates every control on `window` in creation order, each picture from
    // its payload. Fails with the first picture that cannot be made or
    // handler that is missing, as a control-by-control creation would.
    static Result<std::unique_ptr<Scene>> build(ParentView& window, const PayloadSource& payloads,
                                                const HandlerLookup& handlers, SceneHost& host,
                                                const PictureSupply& supply = {});

    // The payloads of the image controls, in creation order.
    static std::vector<std::span<const std::uint8_t>> imagePayloads(const PayloadSource& payloads);
    // The payloads of the buttons' glyphs, in creation order.
    static std::vector<std::span<const std::uint8_t>> glyphPayloads(const PayloadSource& payloads);

    void show(ControlId id) override { setVisible(id, true); }
    void hide(ControlId id) override { setVisible(id, false); }
    bool isVisible(ControlId id) const override { return visible_.at(id); }
    void setChecked(ControlId id, bool checked) override;
    MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                             MessageButtons buttons) override;
    void close() override;

    bool isChecked(ControlId id) const { return checked_.at(id); }
    // The widget of a windowed control; nullptr for an image control.
    QWidget* widget(ControlId id) const { return widgets_.at(id); }
    ParentView& window() const { return window_; }
    ParentView& panel() const;

    // Runs the control's click handler; an error it raises goes to the host.
    void runHandler(ControlId id);

    // Called after every change of a visibility or checked flag, with the
    // control whose flag changed (the screen-reader view follows the scene).
    void setObserver(std::function<void(ControlId)> changed) { changed_ = std::move(changed); }

private:
    struct Made;  // the pictures and glyphs made for the controls, taken in creation order

    Scene(ParentView& window, SceneHost& host) : window_(window), host_(host) {}

    // The steps of build().
    static Result<Made> takePictures(const PayloadSource& payloads, const PictureSupply& supply);
    std::optional<Error> bindHandler(ControlId id, const HandlerLookup& handlers);
    std::optional<Error> makeControl(ControlId id, Made& made, const PayloadSource& payloads,
                                     const PictureSupply& supply);
    Result<QWidget*> makeButton(ControlId id, Made& made, const PayloadSource& payloads, const PictureSupply& supply);
    void watchParent(ParentView& parent, const PictureSupply& supply);
    void supplyDoubles(BitmapButton& button, ControlId id, const PictureSupply& supply);
    void chainTabOrder();

    void setVisible(ControlId id, bool visible);
    void writeChecked(ControlId id, bool checked);
    ParentView& parentView(ControlId parent) const;

    ParentView& window_;
    SceneHost& host_;
    std::array<bool, kControlCount> visible_{};
    std::array<bool, kControlCount> checked_{};
    std::array<QWidget*, kControlCount> widgets_{};
    std::array<Handler, kControlCount> handlers_{};
    std::function<void(ControlId)> changed_;
};

}  // namespace vm::scene
