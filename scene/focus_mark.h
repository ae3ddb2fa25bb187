#pragma once
// The focus mark: a ring drawn around the control that has the keyboard
// focus, outside its rectangle, so the control's own pixels (face, glyph,
// check mark) stay exactly as they are drawn unfocused. It is shown whenever
// a control of the scene has the focus, however it got there (activation,
// Tab, an arrow key, a mouse press), and only then; it lies above every
// control, so a character button covered by the open panel still shows where
// the focus is. It takes no input: presses go through to what lies beneath.

#include <QWidget>

#include <optional>

#include "scene/scene_ops.h"

namespace vm::scene {

class Scene;

class FocusMark final : public QWidget {
public:
    // Pixels of ring on each side of the control: one light, then two dark.
    static constexpr int kThickness = 3;

    // A child of the scene's window; must not outlive the scene.
    explicit FocusMark(const Scene& scene);

    // The control the ring surrounds, or nullopt while it is hidden.
    std::optional<ControlId> target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    const Scene& scene_;
    std::optional<ControlId> target_;
};

}  // namespace vm::scene
