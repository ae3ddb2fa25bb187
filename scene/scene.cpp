#include "scene/scene.h"

#include <QApplication>
#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "scene/bitmap_button.h"
#include "scene/parent_view.h"
#include "scene/picture_batch.h"
#include "scene/radio_control.h"

namespace vm::scene {

namespace {

constexpr ControlId kPanel = controlId("Panel1");

std::string assetKey(const ControlDesign& d)
{
    return std::string(d.name) + (d.picture == PictureProp::Glyph ? ".Glyph" : ".Picture");
}

Error keyed(const std::string& key, const Error& e) { return Error{key + ": " + e.message}; }

constexpr bool hasGlyph(const ControlDesign& d) { return d.kind == Kind::BitBtn && d.picture == PictureProp::Glyph; }

constexpr std::size_t kGlyphCount =
    static_cast<std::size_t>(std::count_if(kDesign.begin(), kDesign.end(), hasGlyph));

}  // namespace

std::vector<std::span<const std::uint8_t>> Scene::imagePayloads(const PayloadSource& payloads)
{
    std::vector<std::span<const std::uint8_t>> images;
    for (const ControlDesign& d : kDesign)
        if (d.kind == Kind::Image)
            images.push_back(payloads(assetKey(d)));
    return images;
}

std::vector<std::span<const std::uint8_t>> Scene::glyphPayloads(const PayloadSource& payloads)
{
    std::vector<std::span<const std::uint8_t>> glyphs;
    for (const ControlDesign& d : kDesign)
        if (hasGlyph(d))
            glyphs.push_back(payloads(assetKey(d)));
    return glyphs;
}

Result<std::unique_ptr<Scene>> Scene::build(ParentView& window, const PayloadSource& payloads,
                                            const HandlerLookup& handlers, SceneHost& host,
                                            assets::PayloadLifetime lifetime, const PayloadRelease& release,
                                            PictureBatch* started)
{
    std::unique_ptr<Scene> scene(new Scene(window, host));
    Scene& s = *scene;
    auto reportLater = [&window, &host](const Error& e) {
        // A picture fails while it is painted; show the error once the paint is over.
        QMetaObject::invokeMethod(&window, [&host, e] { host.reportError(e); }, Qt::QueuedConnection);
    };
    window.setErrorSink(reportLater);
    window.setPayloadRelease(release);

    // Every image control's picture is made up front, on all cores; the
    // loop takes them in creation order, so the first failure it meets is
    // the one a control-by-control creation reports.
    auto pictures = started ? started->take() : makePictures(imagePayloads(payloads), lifetime);
    // Glyphs the early batch made are taken in creation order too; without
    // them, each glyph is read below, as its button is made.
    const bool glyphsMade = started && started->glyphCount() > 0;
    auto glyphs = glyphsMade ? started->takeGlyphs() : std::vector<Result<assets::Glyph>>{};
    if (glyphsMade && glyphs.size() != kGlyphCount)
        return Error{"the glyphs made before the window do not match its design"};
    if (release)
        release();
    auto nextPicture = pictures.begin();
    auto nextGlyph = glyphs.begin();

    for (ControlId id = 0; id < kControlCount; ++id) {
        const ControlDesign& d = kDesign[id];
        ParentView& parent = s.parentView(d.parent);
        const QRect rect(d.left, d.top, d.width, d.height);
        s.visible_[id] = d.visibleAtStart;

        if (!d.clickHandler.empty()) {
            s.handlers_[id] = handlers ? handlers(d.clickHandler) : nullptr;
            if (!s.handlers_[id])
                return Error{std::string(d.name) + ": no click handler named " + std::string(d.clickHandler)};
        }

        QWidget* w = nullptr;
        switch (d.kind) {
        case Kind::Image: {
            auto& picture = *nextPicture++;
            if (!picture)
                return keyed(assetKey(d), picture.error());
            parent.addImage(id, rect, std::move(picture).value(), d.visibleAtStart);
            continue;
        }
        case Kind::BitBtn: {
            assets::Glyph glyph;
            if (d.picture == PictureProp::Glyph) {
                const std::string key = assetKey(d);
                auto made = glyphsMade ? std::move(*nextGlyph++) : assets::Glyph::fromPayload(payloads(key));
                if (!made)
                    return keyed(key, made.error());
                if (release && !glyphsMade)
                    release();
                glyph = std::move(made).value();
            }
            auto* button = new BitmapButton(parent, std::move(glyph));
            if (const std::string_view caption = captionOf(id); !caption.empty()) {
                button->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
                button->setCaptionArt(host.captionArt(caption));
            }
            QObject::connect(button, &QAbstractButton::clicked, button, [&s, id] { s.runHandler(id); });
            w = button;
            break;
        }
        case Kind::Radio: {
            auto* radio = new RadioControl(parent);
            QObject::connect(radio, &QAbstractButton::clicked, radio, [&s, id] { s.setChecked(id, true); });
            w = radio;
            break;
        }
        case Kind::Panel: {
            auto* panel = new ParentView(ParentView::Backdrop::RaisedPanel, &parent);
            panel->setErrorSink(reportLater);
            panel->setPayloadRelease(release);
            panel->setFocusPolicy(Qt::NoFocus);
            w = panel;
            break;
        }
        }
        w->setObjectName(QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size())));
        w->setGeometry(rect);
        w->setEnabled(d.enabled);
        w->setVisible(d.visibleAtStart);
        s.widgets_[id] = w;
    }

    // Qt skips widgets without focus when it decides whether a move is
    // needed, so with a focus-less window it would leave the first-created
    // button right after the window; lend the window a policy meanwhile.
    const auto& chain = kTabOrder;
    const Qt::FocusPolicy windowPolicy = window.focusPolicy();
    window.setFocusPolicy(Qt::ClickFocus);
    QWidget::setTabOrder(&window, s.widgets_[chain.front()]);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(s.widgets_[chain[i - 1]], s.widgets_[chain[i]]);
    window.setFocusPolicy(windowPolicy);
    return scene;
}

ParentView& Scene::parentView(ControlId parent) const
{
    if (parent == kWindow)
        return window_;
    return *static_cast<ParentView*>(widgets_.at(parent));
}

ParentView& Scene::panel() const { return parentView(kPanel); }

void Scene::setVisible(ControlId id, bool visible)
{
    if (visible_.at(id) == visible)
        return;  // nothing at all: no repaint, no focus change
    visible_[id] = visible;
    const ControlDesign& d = kDesign[id];
    if (d.kind == Kind::Image) {
        parentView(d.parent).setImageVisible(id, visible);
        if (changed_)
            changed_(id);
        return;
    }
    QWidget* w = widgets_[id];
    if (!visible) {
        // Qt would hand the focus to the next control; here the window
        // itself keeps the keyboard and no control is focused.
        QWidget* focused = window_.window()->focusWidget();
        if (focused && (focused == w || w->isAncestorOf(focused)))
            window_.window()->setFocus(Qt::OtherFocusReason);
    }
    w->setVisible(visible);
    if (changed_)
        changed_(id);
}

void Scene::writeChecked(ControlId id, bool checked)
{
    checked_[id] = checked;
    auto* radio = static_cast<RadioControl*>(widgets_[id]);
    radio->setChecked(checked);
    radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (changed_)
        changed_(id);
}

void Scene::setChecked(ControlId id, bool checked)
{
    if (kDesign.at(id).kind != Kind::Radio || checked_[id] == checked)
        return;
    writeChecked(id, checked);
    if (!checked)
        return;
    for (ControlId other = 0; other < kControlCount; ++other)
        if (other != id && kDesign[other].kind == Kind::Radio && kDesign[other].parent == kDesign[id].parent &&
            checked_[other])
            writeChecked(other, false);
    runHandler(id);
}

MessageAnswer Scene::messageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons)
{
    return host_.messageBox(text, caption, buttons);
}

void Scene::close() { host_.close(); }

void Scene::runHandler(ControlId id)
{
    const Handler handler = handlers_.at(id);
    if (!handler)
        return;
    try {
        handler(*this);
    } catch (const std::exception& e) {
        host_.reportError(Error{e.what()});
    }
}

}  // namespace vm::scene
