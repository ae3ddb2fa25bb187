/*
 * Turns the fixed control design into live widgets and pictures inside a window, then carries the
 * window's behaviour at run time. Building goes through the ids once in ascending order: the click
 * handler is bound, the control is made, and the first error ends the build. Afterwards clicks and
 * handlers come back through the visibility, checked and handler methods, which keep per-id flags
 * beside the widgets and tell an observer of each change. Image controls have no widget of their
 * own: their parent view paints them. Errors that arise while painting are queued to the host,
 * those from handlers go to it directly.
 */
#include "scene/scene.h"

#include <QApplication>
#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "scene/asset_key.h"
#include "scene/bitmap_button.h"
#include "scene/parent_view.h"
#include "scene/picture_batch.h"
#include "scene/radio_control.h"
#include "scene/start_doubles.h"

namespace vm::scene {

namespace {

constexpr ControlId kPanel = controlId("Panel1");

// Puts the asset's key before the message, so that a failure names its picture, as in
// "BitBtn1.Glyph: " followed by the reason.
Error keyed(const std::string& key, const Error& e) { return Error{key + ": " + e.message}; }

// The one test behind both the glyph payload list and kGlyphCount, so the two agree. makeButton
// takes a glyph under the same condition.
constexpr bool hasGlyph(const ControlDesign& d) { return d.kind == Kind::BitBtn && d.picture == PictureProp::Glyph; }

constexpr std::size_t kGlyphCount = static_cast<std::size_t>(std::count_if(kDesign.begin(), kDesign.end(), hasGlyph));

}  // namespace

// Lists payloads in id order, the order in which makeControl later takes the pictures. An image
// without a payload still adds its empty span; skipping it would shift every later picture onto
// the wrong control.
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

// What the controls consume while they are made. The iterators point into the vectors beside them:
// a move keeps them valid, whereas those of a copy would still point into the original.
struct Scene::Made {
    std::vector<Result<assets::Picture>> pictures;
    std::vector<Result<assets::Picture>>::iterator nextPicture;
    // Empty when each glyph is read as its button is made.
    std::vector<Result<assets::Glyph>> glyphs;
    std::vector<Result<assets::Glyph>>::iterator nextGlyph;
};

Result<std::unique_ptr<Scene>> Scene::build(ParentView& window, const PayloadSource& payloads,
                                            const HandlerLookup& handlers, SceneHost& host, const PictureSupply& supply)
{
    // The scene lives on the heap because click connections capture its address, which must not
    // change when the result is handed on. An early return below destroys the partly built scene.
    std::unique_ptr<Scene> scene(new Scene(window, host));
    scene->watchParent(window, supply);
    auto made = takePictures(payloads, supply);
    if (!made)
        return made.error();
    // Ascending ids matter twice: a panel must exist before parentView is asked for it by its
    // children, and pictures and glyphs are taken by position. A missing handler is reported
    // before the same control's picture error.
    for (ControlId id = 0; id < kControlCount; ++id) {
        if (auto error = scene->bindHandler(id, handlers))
            return *error;
        if (auto error = scene->makeControl(id, made.value(), payloads, supply))
            return *error;
    }
    scene->chainTabOrder();
    return scene;
}

// Every image control's picture is made up front, on all cores; the controls
// take them in creation order, so the first failure met is the one a
// control-by-control creation reports.
Result<Scene::Made> Scene::takePictures(const PayloadSource& payloads, const PictureSupply& supply)
{
    Made made;
    // A started batch can be taken once, so it serves a single build. Its glyphs may be fetched
    // only after take() has joined the threads.
    made.pictures = supply.started ? supply.started->take() : makePictures(imagePayloads(payloads), supply.lifetime);
    // Glyphs the early batch made are taken in creation order too.
    if (supply.started && supply.started->glyphCount() > 0) {
        made.glyphs = supply.started->takeGlyphs();
        // makeButton advances through the glyphs with no end test of its own, so a wrong count has
        // to be refused here.
        if (made.glyphs.size() != kGlyphCount)
            return Error{"the glyphs made before the window do not match its design"};
    }
    if (supply.release)
        supply.release();
    made.nextPicture = made.pictures.begin();
    made.nextGlyph = made.glyphs.begin();
    return made;
}

// A picture fails while it is painted; its parent shows the error once the
// paint is over.
void Scene::watchParent(ParentView& parent, const PictureSupply& supply)
{
    // The queued call waits for the event loop, so the host never reports in the middle of a
    // paint. With the window as context, a pending call is dropped if the window goes first. The
    // error is copied, but the host is held by reference and must outlive the window's paints.
    parent.setErrorSink([&window = window_, &host = host_](const Error& e) {
        QMetaObject::invokeMethod(
            &window, [&host, e] { host.reportError(e); }, Qt::QueuedConnection);
    });
    parent.setPayloadRelease(supply.release);
    if (!supply.doublePayloads)
        return;
    // The doubles of the controls a paint above ratio 1 first shows: those
    // begun early are taken, the rest made together on all cores; the pages
    // they were read from go back after.
    parent.setDoubleSupply([payloads = supply.doublePayloads, lifetime = supply.lifetime, release = supply.release,
                            early = supply.startedDoubles](std::span<const ControlId> ids) {
        // One slot per requested id, empty until filled. If three ids are asked and only the
        // second was begun early, spans holds two payloads and unfound holds 0 and 2, so rest[0]
        // goes to slot 0 and rest[1] to slot 2.
        std::vector<std::optional<Result<assets::Picture>>> found(ids.size());
        std::vector<std::span<const std::uint8_t>> spans;
        std::vector<std::size_t> unfound;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (early)
                found[i] = early->takePicture(ids[i]);
            if (!found[i]) {
                spans.push_back(payloads(assetKey(kDesign[ids[i]])));
                unfound.push_back(i);
            }
        }
        if (!spans.empty()) {
            auto rest = makePictures(spans, lifetime);
            for (std::size_t j = 0; j < rest.size(); ++j)
                found[unfound[j]] = std::move(rest[j]);
            if (release)
                release();
        }
        std::vector<Result<assets::Picture>> made;
        made.reserve(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Every slot is filled by now, since makePictures returns one result per payload. The
            // results keep the order of ids because the asking view pairs them by index.
            auto& picture = *found[i];
            made.push_back(picture ? std::move(picture) : keyed("2x " + assetKey(kDesign[ids[i]]), picture.error()));
        }
        return made;
    });
}

// A button's glyph and caption at twice the size, read at its first paint
// above ratio 1 (or taken from those begun early). A glyph that cannot be
// read is reported; the button then resamples its own.
void Scene::supplyDoubles(BitmapButton& button, ControlId id, const PictureSupply& supply)
{
    const ControlDesign& d = kDesign[id];
    // The art at normal size is made now, the double only when the button asks. The callback keeps
    // a view of the caption, so that text must outlive the button.
    if (const std::string_view caption = captionOf(id); !caption.empty())
        button.setCaptionArt(host_.captionArt(caption, 1),
                             [&host = host_, caption] { return host.captionArt(caption, 2); });
    if (d.picture != PictureProp::Glyph || !supply.doublePayloads)
        return;
    // The callback runs long after this function has returned, so it copies what it needs from the
    // supply and keeps no reference to it.
    button.setDoubleGlyph([payloads = supply.doublePayloads, release = supply.release, early = supply.startedDoubles,
                           &window = window_, &host = host_, id, key = assetKey(d)] {
        // Called on the spot, so that release() runs only on the path that has just read a
        // payload; a glyph begun early returns before it.
        auto glyph = [&] {
            if (auto taken = early ? early->takeGlyph(id) : std::nullopt)
                return std::move(*taken);
            auto read = assets::Glyph::fromPayload(payloads(key));
            if (release)
                release();
            return read;
        }();
        if (glyph)
            return std::move(glyph).value();
        QMetaObject::invokeMethod(
            &window, [&host, e = keyed("2x " + key, glyph.error())] { host.reportError(e); }, Qt::QueuedConnection);
        return assets::Glyph();
    });
}

// A control whose design names no handler is fine and keeps an empty slot. A name that cannot be
// resolved, or a missing lookup, fails the build instead of leaving a button that does nothing.
std::optional<Error> Scene::bindHandler(ControlId id, const HandlerLookup& handlers)
{
    const ControlDesign& d = kDesign[id];
    if (d.clickHandler.empty())
        return std::nullopt;
    handlers_[id] = handlers ? handlers(d.clickHandler) : nullptr;
    if (!handlers_[id])
        return Error{std::string(d.name) + ": no click handler named " + std::string(d.clickHandler)};
    return std::nullopt;
}

std::optional<Error> Scene::makeControl(ControlId id, Made& made, const PayloadSource& payloads,
                                        const PictureSupply& supply)
{
    const ControlDesign& d = kDesign[id];
    ParentView& parent = parentView(d.parent);
    const QRect rect(d.left, d.top, d.width, d.height);
    visible_[id] = d.visibleAtStart;

    QWidget* w = nullptr;
    switch (d.kind) {
    case Kind::Image: {
        // Advances once per image control, in step with imagePayloads.
        auto& picture = *made.nextPicture++;
        if (!picture)
            return keyed(assetKey(d), picture.error());
        parent.addImage(id, rect, std::move(picture).value(), d.visibleAtStart);
        // Returns before widgets_ is written, so the slot of an image control must not be used as
        // a widget.
        return std::nullopt;
    }
    case Kind::BitBtn: {
        auto button = makeButton(id, made, payloads, supply);
        if (!button)
            return button.error();
        w = button.value();
        break;
    }
    case Kind::Radio: {
        auto* radio = new RadioControl(parent);
        // The click itself does not toggle the radio, whose nextCheckState is empty; the checked
        // state changes only through setChecked.
        QObject::connect(radio, &QAbstractButton::clicked, radio, [this, id] { setChecked(id, true); });
        w = radio;
        break;
    }
    case Kind::Panel: {
        auto* panel = new ParentView(ParentView::Backdrop::RaisedPanel, &parent);
        // The panel paints its own image controls, so it needs the same error sink, release and
        // double supply as the window.
        watchParent(*panel, supply);
        panel->setFocusPolicy(Qt::NoFocus);
        w = panel;
        break;
    }
    }
    w->setObjectName(QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size())));
    w->setGeometry(rect);
    w->setEnabled(d.enabled);
    // An explicit hide matters even before the window is shown: Qt shows child widgets along with
    // their parent unless they were hidden explicitly.
    w->setVisible(d.visibleAtStart);
    widgets_[id] = w;
    return std::nullopt;
}

// A bitmap button with its glyph, taken from the early batch or read now,
// and its caption.
Result<QWidget*> Scene::makeButton(ControlId id, Made& made, const PayloadSource& payloads, const PictureSupply& supply)
{
    const ControlDesign& d = kDesign[id];
    assets::Glyph glyph;
    if (d.picture == PictureProp::Glyph) {
        const std::string key = assetKey(d);
        const bool early = !made.glyphs.empty();
        auto read = early ? std::move(*made.nextGlyph++) : assets::Glyph::fromPayload(payloads(key));
        if (!read)
            return keyed(key, read.error());
        // Glyphs from the early batch had their pages released in takePictures; one read here is
        // released straight after its decoding.
        if (supply.release && !early)
            supply.release();
        glyph = std::move(read).value();
    }
    auto* button = new BitmapButton(parentView(d.parent), std::move(glyph));
    if (const std::string_view caption = captionOf(id); !caption.empty())
        button->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    supplyDoubles(*button, id, supply);
    QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { runHandler(id); });
    return static_cast<QWidget*>(button);
}

// Qt skips widgets without focus when it decides whether a move is needed,
// so with a focus-less window it would leave the first-created button right
// after the window; lend the window a policy meanwhile.
void Scene::chainTabOrder()
{
    const auto& chain = kTabOrder;
    const Qt::FocusPolicy windowPolicy = window_.focusPolicy();
    window_.setFocusPolicy(Qt::ClickFocus);
    // Each call places its second widget right after its first, so a chain A, B, C is linked as
    // window to A, A to B, B to C. Every widget in the chain must already exist.
    QWidget::setTabOrder(&window_, widgets_[chain.front()]);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(widgets_[chain[i - 1]], widgets_[chain[i]]);
    window_.setFocusPolicy(windowPolicy);
}

// The window has no slot in widgets_, so it is answered first. Any other id must be that of a
// panel already made, because the cast is unchecked.
ParentView& Scene::parentView(ControlId parent) const
{
    if (parent == kWindow)
        return window_;
    return *static_cast<ParentView*>(widgets_.at(parent));
}

ParentView& Scene::panel() const { return parentView(kPanel); }

void Scene::setVisible(ControlId id, bool visible)
{
    // Compares with the scene's own flag, not the widget's isVisible(), which is also false while
    // the window is hidden. An id out of range throws here, before anything is written.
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
        // The focus has to move before the widget is hidden, or Qt chooses the next control. The
        // ancestor test covers hiding a panel while one of its children has the focus.
        if (focused && (focused == w || w->isAncestorOf(focused)))
            window_.window()->setFocus(Qt::OtherFocusReason);
    }
    w->setVisible(visible);
    if (changed_)
        changed_(id);
}

// Writes one radio's state without touching its group or running a handler.
// QAbstractButton::setChecked does not emit clicked, so this cannot lead back into setChecked.
// Strong focus makes the checked radio a tab stop.
void Scene::writeChecked(ControlId id, bool checked)
{
    checked_[id] = checked;
    auto* radio = static_cast<RadioControl*>(widgets_[id]);
    radio->setChecked(checked);
    radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (changed_)
        changed_(id);
}

// The new radio is checked first, its checked siblings under the same parent are cleared next, and
// the handler runs last, on a settled group. With A checked and B clicked, the observer hears B,
// then A, then B's handler runs. Unchecking selects no other radio and runs no handler.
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
    // Handlers run inside Qt's event delivery, through which an exception must not pass, so a
    // standard exception becomes an error report. No paint is under way on a click, hence the
    // direct call.
    try {
        handler(*this);
    } catch (const std::exception& e) {
        host_.reportError(Error{e.what()});
    }
}

}  // namespace vm::scene
