#pragma once
// A push button of the scene that shows a glyph (or, on the about button, a
// caption) over the style's button face. It is painted off-screen in one
// pass and copied to the screen: its parent's content beneath, the face in
// its state of the moment, the glyph centred on the face's content area and
// clipped only by the button, then the caption. The focus mark is a ring
// around the button (scene/focus_mark.h), which leaves these pixels alone.
//
// The caption is painted from its coverage mask, rendered ahead of time in
// the window font, in the button-text colour: the pixels Qt's drawText gives,
// without waking a font engine while the window starts. text() keeps the
// caption for screen readers and for the button's own use.

#include <QPushButton>

#include "assets/picture/coverage_mask.h"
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
    // The caption's pixels: its box (horizontal advance × line height of
    // the window font) and each pixel's coverage. Centred on the content
    // area by the glyph's rule; an empty mask paints no caption.
    void setCaptionArt(assets::CoverageMask art)
    {
        captionArt_ = art;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ParentView& parent_;
    assets::Glyph glyph_;
    assets::CoverageMask captionArt_;
};

}  // namespace vm::scene
