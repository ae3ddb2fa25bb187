#pragma once
// A push button of the scene that shows a glyph (or, on the about button, a
// caption) over the style's button face. It is painted off-screen in one
// pass and copied to the screen: its parent's content beneath, the face in
// its state of the moment, the glyph centred on the face's content area and
// clipped only by the button, then the caption. The focus mark is a ring
// around the button (scene/focus_mark.h), which leaves these pixels alone.

#include <QPushButton>

#include "assets/picture/picture.h"

namespace vm::scene {

class ParentView;

class BitmapButton : public QPushButton {
public:
    BitmapButton(ParentView& parent, assets::Glyph glyph);

    // The face's content area as the style defines it, in button coordinates.
    QRect contentRect() const;
    // Where the glyph's top-left corner lies, in button coordinates.
    QPoint glyphOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ParentView& parent_;
    assets::Glyph glyph_;
};

}  // namespace vm::scene
