#include "scene/bitmap_button.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include "scene/parent_view.h"

namespace vm::scene {

namespace {

Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

BitmapButton::BitmapButton(ParentView& parent, assets::Glyph glyph)
    : QPushButton(&parent), parent_(parent), glyph_(std::move(glyph))
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted here
    setAttribute(Qt::WA_Hover);  // the face shows the hot state
}

QRect BitmapButton::contentRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
}

QPoint BitmapButton::glyphOrigin() const
{
    const auto o = assets::glyphOrigin(toRect(contentRect()), glyph_.width(), glyph_.height());
    return {o.x, o.y};
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    // 1. What the parent shows beneath the button (the face's corners show it),
    // in a buffer that lives for this paint only: the buttons are painted one
    // at a time, so none needs to keep one between paints.
    QImage buffer;
    Surface surface = parent_.paintBeneathChild(buffer, *this);

    // 2. The face in the state of the moment (normal, hot, pressed). Focus
    // is shown by the focus mark around the button, so the face is the same
    // focused or not.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    {
        QPainter painter(&buffer);
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &painter, this);
    }

    // 3. The glyph through its mask, over face and frame alike.
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (!glyph_.isEmpty()) {
        const auto o = assets::glyphOrigin(toRect(content), glyph_.width(), glyph_.height());
        glyph_.draw(surface, surface.bounds(), o.x, o.y);
    }

    // 4. The caption, centred on the content area by the glyph's rule, in
    // the button-text colour, by the blend Qt gives anti-aliased text.
    if (!captionArt_.empty()) {
        const auto o = assets::glyphOrigin(toRect(content), captionArt_.width, captionArt_.height);
        assets::drawCoverageMask(surface, surface.bounds(), captionArt_, o.x, o.y,
                                 palette().color(QPalette::ButtonText).rgba());
    }
    // 5. The focus mark is a ring around the button (FocusMark), drawn by
    // the window above it, so nothing here covers the glyph.

    QPainter(this).drawImage(0, 0, buffer);
}

}  // namespace vm::scene
