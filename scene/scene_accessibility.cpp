#include "scene/scene_accessibility.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <vector>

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
    case Role::WeaponHint:
        return true;
    default:
        return false;
    }
}

struct SceneAccessibility::Impl {
    Scene& scene;
    DescribeControl describe;
    // One plain object per exposed image control: what Qt's accessibility
    // cache ties the image's interface to (image controls are no widgets).
    std::array<QObject*, kControlCount> proxies{};
    std::vector<QPointer<QObject>> made;  // objects whose interface the factory made

    AccessibleText text(ControlId id) const { return describe ? describe(id, scene) : AccessibleText{}; }
    ControlId idOf(const QObject* o) const;
    ParentView& parentOf(ControlId id) const
    {
        return kDesign[id].parent == kWindow ? scene.window() : scene.panel();
    }
    bool onScreen(ControlId id) const { return scene.isVisible(id) && parentOf(id).isVisible(); }
    // The scene controls a parent shows to assistive technology, in creation order.
    std::vector<ControlId> childrenOf(ControlId parent) const
    {
        std::vector<ControlId> ids;
        for (ControlId id = 0; id < kControlCount; ++id)
            if (kDesign[id].parent == parent && (kDesign[id].kind != Kind::Image || isExposedImage(id)))
                ids.push_back(id);
        return ids;
    }
    QObject* objectOf(ControlId id) const { return kDesign[id].kind == Kind::Image ? proxies[id] : scene.widget(id); }
    void changed(ControlId id);
    void announce(QObject* object, QAccessible::Event type) const;
    // Names as last announced, to tell a screen reader which ones changed.
    std::array<QString, kControlCount> names;
    void announceRenames();
};

namespace {

SceneAccessibility::Impl* live = nullptr;  // the one scene with a screen-reader view

constexpr ControlId kPanel = controlId("Panel1");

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
        if (!live)
            return nullptr;
        const auto ids = live->childrenOf(id_);
        if (index < 0 || index >= static_cast<int>(ids.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(live->objectOf(ids[index]));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!live || child == nullptr)
            return -1;
        const auto ids = live->childrenOf(id_);
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (live->objectOf(ids[i]) == child->object())
                return static_cast<int>(i);
        return -1;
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

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<QRadioButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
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

void SceneAccessibility::Impl::changed(ControlId id)
{
    if (!QAccessible::isActive())
        return;  // nobody listens; names are read when asked
    if (isExposedImage(id) && parentOf(id).isVisible())
        announce(proxies[id], scene.isVisible(id) ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    if (id == kPanel) {
        // The panel's pictures come and go with it.
        for (ControlId child : childrenOf(kPanel))
            if (kDesign[child].kind == Kind::Image && scene.isVisible(child))
                announce(proxies[child], scene.isVisible(kPanel) ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
    announceRenames();
}

SceneAccessibility::SceneAccessibility(Scene& scene, DescribeControl describe)
    : d_(new Impl{scene, std::move(describe), {}, {}, {}})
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
        proxy->setObjectName(QString::fromUtf8(kDesign[id].name.data(), static_cast<qsizetype>(kDesign[id].name.size())));
        d_->proxies[id] = proxy;
    }
    // While a screen reader listens, Qt makes an object's interface when it
    // is first asked for, also for the widgets' own events (a show, a focus);
    // drop any made before this view existed, so the next question is
    // answered here. Without a listener none is made (nor asked for here:
    // that would load Qt's accessibility plugins for nothing).
    if (QAccessible::isActive()) {
        std::vector<QObject*> ours{&scene.window()};
        for (ControlId id = 0; id < kControlCount; ++id)
            if (kDesign[id].kind != Kind::Image)
                ours.push_back(scene.widget(id));
        for (QObject* object : ours)
            if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(object))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
    }
    live = d_.get();
    for (ControlId id = 0; id < kControlCount; ++id)
        d_->names[id] = d_->text(id).name;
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
