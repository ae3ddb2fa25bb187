#include "scene/scene_accessibility.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

#include "scene/announcement.h"
#include "scene/parent_view.h"
#include "scene/scene.h"

namespace vm::scene {

bool isExposedImage(ControlId id)
{
    if (id < 0 || id >= kControlCount || kDesign[id].kind != Kind::Image)
        return false;
    switch (kDesign[id].role) {
    case Role::Portrait:
    case Role::ThemePoem:
    case Role::WeaponPicture:
    case Role::PortraitHint:
    case Role::WeaponHint: return true;
    default: return false;
    }
}

namespace {

// The radio buttons, top to bottom: one group, as the scene keeps them
// exclusive among the children of one parent.
constexpr int kRadioCount = [] {
    int n = 0;
    for (const ControlDesign& d : kDesign)
        n += d.kind == Kind::Radio;
    return n;
}();
constexpr std::array<ControlId, kRadioCount> kRadioGroup = [] {
    std::array<ControlId, kRadioCount> group{};
    int n = 0;
    for (ControlId id = 0; id < kControlCount; ++id)
        if (kDesign[id].kind == Kind::Radio)
            group[n++] = id;
    std::sort(group.begin(), group.end(), [](ControlId a, ControlId b) { return kDesign[a].top < kDesign[b].top; });
    return group;
}();
static_assert(std::all_of(kRadioGroup.begin(), kRadioGroup.end(),
                          [](ControlId id) { return kDesign[id].parent == kDesign[kRadioGroup[0]].parent; }),
              "the radio buttons form one group under one parent");

}  // namespace

struct SceneAccessibility::Impl {
    Impl(Scene& s, DescribeControl d, DescribeOutcome o)
        : scene(s), describe(std::move(d)), describeOutcome(std::move(o))
    {
    }

    Scene& scene;
    DescribeControl describe;
    DescribeOutcome describeOutcome;
    // One plain object per exposed image control: what Qt's accessibility
    // cache ties the image's interface to (image controls are no widgets).
    std::array<QObject*, kControlCount> proxies{};
    std::vector<QPointer<QObject>> made;  // objects whose interface the factory made

    AccessibleText text(ControlId id) const { return describe ? describe(id, scene) : AccessibleText{}; }
    ControlId idOf(const QObject* o) const;
    ParentView& parentOf(ControlId id) const { return kDesign[id].parent == kWindow ? scene.window() : scene.panel(); }
    bool onScreen(ControlId id) const
    {
        return scene.isVisible(id) && parentOf(id).isVisible() && !parentOf(id).isCoveredByPicture(id);
    }
    // What a parent shows to assistive technology, in creation order: its
    // windowed controls and exposed pictures, the radio buttons gathered
    // into their group where the first of them stands, and last, for the
    // window, its notification once it has said something.
    std::vector<QObject*> childrenOf(ControlId parent) const
    {
        std::vector<QObject*> objects;
        for (ControlId id = 0; id < kControlCount; ++id) {
            if (kDesign[id].parent != parent || (kDesign[id].kind == Kind::Image && !isExposedImage(id)))
                continue;
            if (kDesign[id].kind != Kind::Radio)
                objects.push_back(objectOf(id));
            else if (std::find(objects.begin(), objects.end(), &radioGroup) == objects.end())
                objects.push_back(&radioGroup);
        }
        if (parent == kWindow && !notice.isEmpty())
            objects.push_back(&noticeProxy);
        return objects;
    }
    QObject* objectOf(ControlId id) const { return kDesign[id].kind == Kind::Image ? proxies[id] : scene.widget(id); }
    // What the radio buttons' group stands for in the tree.
    mutable QObject radioGroup;
    void changed(ControlId id);
    void announce(QObject* object, QAccessible::Event type) const;
    // Names as last announced, to tell a screen reader which ones changed.
    std::array<QString, kControlCount> names;
    void announceRenames();
    // Whether each exposed picture was last announced as showing.
    std::array<bool, kControlCount> showing{};
    void announceShowing();

    // The visibility flags as the observer last saw them, and as they were
    // before the action now running changed the first of them.
    std::array<bool, kControlCount> flags{};
    std::array<bool, kControlCount> flagsBefore{};
    bool actionRunning = false;
    QObject actionEnd;  // receives the call that ends an action; goes with this
    void actionEnded();

    // The notification that says what an action did.
    mutable QObject noticeProxy;
    mutable QObject noticeWords;
    QString notice;
    void say(const QString& words);
};

namespace {

SceneAccessibility::Impl* live = nullptr;  // the one scene with a screen-reader view

// A picture of the scene: an image object with a name and a description.
class ImageAccessible final : public QAccessibleInterface, public QAccessibleImageInterface {
public:
    ImageAccessible(QObject* proxy, ControlId id) : proxy_(proxy), id_(id) {}

    bool isValid() const override { return proxy_ != nullptr && live != nullptr; }
    QObject* object() const override { return proxy_; }
    QWindow* window() const override { return live ? live->scene.window().window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return live ? QAccessible::queryAccessibleInterface(&live->parentOf(id_)) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!live)
            return {};
        const AccessibleText text = live->text(id_);
        return t == QAccessible::Name ? text.name : t == QAccessible::Description ? text.description : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!live)
            return {};
        const ControlDesign& d = kDesign[id_];
        const ParentView& view = live->parentOf(id_);
        return {view.mapToGlobal(QPoint(d.left, d.top)), QSize(d.width, d.height)};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !live || !live->onScreen(id_);
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ImageInterface ? static_cast<QAccessibleImageInterface*>(this) : nullptr;
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return {kDesign[id_].width, kDesign[id_].height}; }
    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    QPointer<QObject> proxy_;
    ControlId id_;
};

// The window's notification, a child of the window once it has said
// something, and its one child, the words of what the last action did: a
// screen reader speaks a notification that shows and puts its words on the
// braille display and in its list of notifications.
class NoticeAccessible final : public QAccessibleInterface {
public:
    enum class Part { Notification, Words };
    NoticeAccessible(QObject* proxy, Part part) : proxy_(proxy), part_(part) {}

    bool isValid() const override { return proxy_ != nullptr && live != nullptr; }
    QObject* object() const override { return proxy_; }
    QWindow* window() const override { return live ? live->scene.window().window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        if (!live)
            return nullptr;
        return QAccessible::queryAccessibleInterface(
            part_ == Part::Words ? &live->noticeProxy : static_cast<QObject*>(&live->scene.window()));
    }
    QAccessibleInterface* child(int index) const override
    {
        return live && part_ == Part::Notification && index == 0
                   ? QAccessible::queryAccessibleInterface(&live->noticeWords)
                   : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return part_ == Part::Notification ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return live && child && child->object() == &live->noticeWords ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return live && part_ == Part::Words && t == QAccessible::Name ? live->notice : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override
    {
        return part_ == Part::Notification ? QAccessible::Notification : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QObject> proxy_;
    Part part_;
};

QAccessibleInterface* childAmong(const std::vector<QObject*>& children, int index)
{
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
}

int indexAmong(const std::vector<QObject*>& children, const QAccessibleInterface* child)
{
    if (child == nullptr)
        return -1;
    const auto at = std::find(children.begin(), children.end(), child->object());
    return at == children.end() ? -1 : static_cast<int>(at - children.begin());
}

std::vector<QObject*> radioButtons()
{
    std::vector<QObject*> buttons;
    for (ControlId id : kRadioGroup)
        buttons.push_back(live->scene.widget(id));
    return buttons;
}

// The radio buttons' group, top to bottom, and nothing else: a screen reader
// counts a radio button's place among its siblings ("2 of 4").
class RadioGroupAccessible final : public QAccessibleInterface {
public:
    explicit RadioGroupAccessible(QObject* proxy) : proxy_(proxy) {}

    bool isValid() const override { return proxy_ != nullptr && live != nullptr; }
    QObject* object() const override { return proxy_; }
    QWindow* window() const override { return live ? live->scene.window().window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return live ? QAccessible::queryAccessibleInterface(&live->parentOf(kRadioGroup[0])) : nullptr;
    }
    QAccessibleInterface* child(int index) const override { return live ? childAmong(radioButtons(), index) : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return live ? kRadioCount : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return live ? indexAmong(radioButtons(), child) : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!live)
            return {};
        QRect all;
        for (ControlId id : kRadioGroup)
            if (QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(live->scene.widget(id)))
                all |= radio->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !live || !live->parentOf(kRadioGroup[0]).isVisible() ||
                      std::none_of(kRadioGroup.begin(), kRadioGroup.end(),
                                   [](ControlId id) { return live->scene.isVisible(id); });
        return s;
    }

private:
    QPointer<QObject> proxy_;
};

// A screen reader's press, as a click once the request has been answered:
// a handler may wait in a message box, and the reader waits for the answer.
void clickLater(QWidget* w)
{
    QMetaObject::invokeMethod(static_cast<QAbstractButton*>(w), &QAbstractButton::click, Qt::QueuedConnection);
}

// A windowed control of the scene (or the window itself): named and
// described by the describer, read at the moment it is asked.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, ControlId id, QAccessible::Role role) : QAccessibleWidget(w, role), id_(id) {}

    QString text(QAccessible::Text t) const override
    {
        if (live && (t == QAccessible::Name || t == QAccessible::Description)) {
            const AccessibleText text = live->text(id_);
            const QString& s = t == QAccessible::Name ? text.name : text.description;
            if (!s.isEmpty())
                return s;
        }
        if (t == QAccessible::Name)
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
                return button->text();  // the about button's caption
        return QAccessibleWidget::text(t);
    }

protected:
    ControlId id_;
};

// The main window or the detail panel: its scene controls as children.
class ParentAccessible final : public ControlAccessible {
public:
    ParentAccessible(QWidget* w, ControlId id)
        : ControlAccessible(w, id, id == kWindow ? QAccessible::Window : QAccessible::Grouping)
    {
    }

    int childCount() const override { return live ? static_cast<int>(live->childrenOf(id_).size()) : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return live ? childAmong(live->childrenOf(id_), index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return live ? indexAmong(live->childrenOf(id_), child) : -1;
    }
};

// A bitmap button: pressed by the screen reader as by a click.
class ButtonAccessible final : public ControlAccessible {
public:
    ButtonAccessible(QWidget* w, ControlId id) : ControlAccessible(w, id, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            clickLater(widget());
        else
            QAccessibleWidget::doAction(action);
    }
};

// A radio button of the weapon selector, with its checked state.
class RadioAccessible final : public ControlAccessible {
public:
    RadioAccessible(QWidget* w, ControlId id) : ControlAccessible(w, id, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override
    {
        return live ? QAccessible::queryAccessibleInterface(&live->radioGroup) : QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<QRadioButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList{toggleAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction())
            clickLater(widget());  // checks it, as a mouse click would
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* sceneFactory(const QString&, QObject* object)
{
    if (live == nullptr || object == nullptr)
        return nullptr;
    QAccessibleInterface* made = nullptr;
    if (object == &live->scene.window()) {
        made = new ParentAccessible(&live->scene.window(), kWindow);
    } else if (object == &live->noticeProxy) {
        made = new NoticeAccessible(object, NoticeAccessible::Part::Notification);
    } else if (object == &live->noticeWords) {
        made = new NoticeAccessible(object, NoticeAccessible::Part::Words);
    } else if (object == &live->radioGroup) {
        made = new RadioGroupAccessible(object);
    } else {
        const ControlId id = live->idOf(object);
        if (id < 0)
            return nullptr;
        switch (kDesign[id].kind) {
        case Kind::Image: made = new ImageAccessible(object, id); break;
        case Kind::Panel: made = new ParentAccessible(live->scene.widget(id), id); break;
        case Kind::Radio: made = new RadioAccessible(live->scene.widget(id), id); break;
        case Kind::BitBtn: made = new ButtonAccessible(live->scene.widget(id), id); break;
        }
    }
    live->made.emplace_back(object);
    return made;
}

}  // namespace

ControlId SceneAccessibility::Impl::idOf(const QObject* o) const
{
    for (ControlId id = 0; id < kControlCount; ++id)
        if (o == objectOf(id))
            return id;
    return -1;
}

void SceneAccessibility::Impl::announce(QObject* object, QAccessible::Event type) const
{
    if (!QAccessible::isActive() || object == nullptr)
        return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object)) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    }
}

void SceneAccessibility::Impl::announceRenames()
{
    for (ControlId id = 0; id < kControlCount; ++id) {
        if (kDesign[id].kind == Kind::Image)
            continue;
        QString name = text(id).name;
        if (name == names[id])
            continue;
        names[id] = std::move(name);
        announce(scene.widget(id), QAccessible::NameChanged);
    }
}

void SceneAccessibility::Impl::announceShowing()
{
    for (ControlId id = 0; id < kControlCount; ++id) {
        if (!isExposedImage(id))
            continue;
        const bool now = onScreen(id);
        if (now == showing[id])
            continue;
        showing[id] = now;
        announce(proxies[id], now ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
}

void SceneAccessibility::Impl::changed(ControlId id)
{
    if (!actionRunning && describeOutcome) {
        flagsBefore = flags;
        actionRunning = true;
        // Ends once the handlers now running have returned: a handler that
        // waits in a message box ends its action there.
        QMetaObject::invokeMethod(
            &actionEnd, [this] { actionEnded(); }, Qt::QueuedConnection);
    }
    flags[id] = scene.isVisible(id);
    if (!QAccessible::isActive())
        return;  // nobody listens; names and states are read when asked
    announceShowing();
    announceRenames();
}

void SceneAccessibility::Impl::actionEnded()
{
    actionRunning = false;
    Outcome outcome;
    for (ControlId id = 0; id < kControlCount; ++id)
        if (flags[id] != flagsBefore[id])
            (flags[id] ? outcome.shown : outcome.hidden).push_back(id);
    if (outcome.shown.empty() && outcome.hidden.empty())
        return;
    say(describeOutcome(outcome, scene));
}

void SceneAccessibility::Impl::say(const QString& words)
{
    if (words.isEmpty())
        return;
    // Where Qt can announce, the reader speaks the words alone; elsewhere
    // the window's notification shows them.
    if (announceWords(&scene.window(), words))
        return;
    const bool first = notice.isEmpty();
    notice = words;
    if (first)
        announce(&noticeProxy, QAccessible::ObjectCreated);
    announce(&noticeWords, QAccessible::NameChanged);
    announce(&noticeProxy, QAccessible::ObjectShow);
}

SceneAccessibility::SceneAccessibility(Scene& scene, DescribeControl describe, DescribeOutcome outcome)
    : d_(std::make_unique<Impl>(scene, std::move(describe), std::move(outcome)))
{
    static const bool installed = [] {
        QAccessible::installFactory(sceneFactory);
        return true;
    }();
    (void)installed;
    for (ControlId id = 0; id < kControlCount; ++id) {
        if (!isExposedImage(id))
            continue;
        auto* proxy = new QObject(&d_->parentOf(id));
        proxy->setObjectName(
            QString::fromUtf8(kDesign[id].name.data(), static_cast<qsizetype>(kDesign[id].name.size())));
        d_->proxies[id] = proxy;
    }
    live = d_.get();
    // While a screen reader listens, Qt makes an object's interface when it
    // is first asked for, also for the widgets' own events (a show, a focus);
    // drop any made before this view existed, so the next question is
    // answered here (also a question the bridge asks while one is dropped).
    // Without a listener none is made (nor asked for here: that would load
    // Qt's accessibility plugins for nothing), but where a change event
    // resolved it before Qt asked whether anyone listens: the captioned
    // buttons' text, and the window's title (on Qt 6.8, whose interface for
    // it would otherwise stay Qt's own, a filler without our children).
    std::vector<QObject*> earlier;
    for (ControlId id = 0; id < kControlCount; ++id)
        if (kDesign[id].kind != Kind::Image && (QAccessible::isActive() || !captionOf(id).empty()))
            earlier.push_back(scene.widget(id));
    earlier.push_back(&scene.window());
    for (QObject* object : earlier)
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    for (ControlId id = 0; id < kControlCount; ++id) {
        d_->names[id] = d_->text(id).name;
        d_->flags[id] = scene.isVisible(id);
        d_->showing[id] = isExposedImage(id) && d_->onScreen(id);
    }
    scene.setObserver([impl = d_.get()](ControlId id) { impl->changed(id); });
}

SceneAccessibility::~SceneAccessibility()
{
    d_->scene.setObserver(nullptr);
    if (live == d_.get())
        live = nullptr;
    for (QObject* proxy : d_->proxies)
        delete proxy;  // takes its interface with it

    // The widgets stay a little longer: drop the interfaces that read this scene.
    for (const QPointer<QObject>& object : d_->made)
        if (object)
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace vm::scene
