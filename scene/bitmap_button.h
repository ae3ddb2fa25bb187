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
//
// At a device pixel ratio other than 1 the button paints the device's own
// pixels: the face by the style at that ratio, the glyph and the caption
// from their double-size art (at a ratio of 2 as they are, else resampled
// smoothly to the pixels they cover), each asked for at the first paint
// above ratio 1.

#include <QPushButton>

#include <functional>
#include <vector>

#include "assets/picture/coverage_mask.h"
#include "assets/picture/picture.h"

class QPainter;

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
    // `doubleArt`, when given, gives the caption's art at twice the size
    // (empty when there is none).
    void setCaptionArt(assets::CoverageMask art, std::function<assets::CoverageMask()> doubleArt = {})
    {
        captionArt_ = art;
        doubleCaption_.load = std::move(doubleArt);
        update();
    }
    // Where the glyph at twice the size comes from (an empty glyph when
    // there is none: the glyph is then resampled from its own size).
    void setDoubleGlyph(std::function<assets::Glyph()> load) { doubleGlyph_.load = std::move(load); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Art at twice the size, asked for once, at the first paint above ratio 1.
    template <class Art>
    struct Double {
        std::function<Art()> load;
        bool asked = false;
        Art art;
        const Art& get()
        {
            if (!asked && load)
                art = load();
            asked = true;
            return art;
        }
        void forget()
        {
            asked = false;
            art = {};
        }
    };

    void paintOnDevice(QPainter& screen);

    ParentView& parent_;
    assets::Glyph glyph_;
    assets::CoverageMask captionArt_;
    Double<assets::Glyph> doubleGlyph_;
    Double<assets::CoverageMask> doubleCaption_;
    // The glyph and caption resampled to the device pixels they cover.
    assets::Glyph glyphOnDevice_;
    assets::CoverageMask captionOnDevice_;
    std::vector<std::uint8_t> captionPixels_;
};

}  // namespace vm::scene
