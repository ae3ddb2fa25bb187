#include "scene/bitmap_button.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include "scene/device_grid.h"
#include "scene/parent_view.h"
#include "scene/ratio_change.h"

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
    setAttribute(Qt::WA_Hover);             // the face shows the hot state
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

bool BitmapButton::event(QEvent* event)
{
    // Copies made for the old ratio go; the doubles too on a screen at 1.
    if (isRatioChange(*event)) {
        glyphOnDevice_ = {};
        captionOnDevice_ = {};
        captionPixels_.clear();
        if (devicePixelRatioF() <= 1.0) {
            doubleGlyph_.forget();
            doubleCaption_.forget();
        }
        update();
    }
    return QPushButton::event(event);
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    if (devicePixelRatioF() != 1.0) {
        QPainter screen(this);
        paintOnDevice(screen);
        return;
    }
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

// The same steps on the device's own pixels.
void BitmapButton::paintOnDevice(QPainter& screen)
{
    DeviceBuffer buffer = deviceBuffer(screen, *this);
    Surface surface = parent_.paintBeneathChild(buffer, *this);
    const DeviceGrid& grid = buffer.grid;
    const bool above = grid.ratio > 1.0;

    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    drawOnBuffer(buffer,
                 [&](QPainter& painter) { style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &painter, this); });

    // Glyph and caption are placed by their size at ratio 1, then cover the
    // device pixels of that rectangle.
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (!glyph_.isEmpty()) {
        const auto o = assets::glyphOrigin(toRect(content), glyph_.width(), glyph_.height());
        const QRect at = grid.map(QRect(o.x, o.y, glyph_.width(), glyph_.height()));
        const assets::Glyph& doubled = above ? doubleGlyph_.get() : assets::Glyph();
        const assets::Glyph& source = doubled.isEmpty() ? glyph_ : doubled;
        const bool fits = source.width() == at.width() && source.height() == at.height();
        if (!fits && (glyphOnDevice_.width() != at.width() || glyphOnDevice_.height() != at.height()))
            glyphOnDevice_ = source.resampled(at.width(), at.height());
        (fits ? source : glyphOnDevice_).draw(surface, surface.bounds(), at.x(), at.y());
    }
    if (!captionArt_.empty()) {
        const auto o = assets::glyphOrigin(toRect(content), captionArt_.width, captionArt_.height);
        const QRect at = grid.map(QRect(o.x, o.y, captionArt_.width, captionArt_.height));
        const assets::CoverageMask doubled = above ? doubleCaption_.get() : assets::CoverageMask();
        const assets::CoverageMask& source = doubled.empty() ? captionArt_ : doubled;
        const bool fits = source.width == at.width() && source.height == at.height();
        if (!fits && (captionOnDevice_.width != at.width() || captionOnDevice_.height != at.height()))
            captionOnDevice_ = assets::resampleCoverage(source, at.width(), at.height(), captionPixels_);
        assets::drawCoverageMask(surface, surface.bounds(), fits ? source : captionOnDevice_, at.x(), at.y(),
                                 palette().color(QPalette::ButtonText).rgba());
    }
    drawAtDevicePixels(screen, buffer.image, buffer.device.topLeft());
}

}  // namespace vm::scene
