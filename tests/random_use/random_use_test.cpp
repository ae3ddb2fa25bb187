// The whole program under random use: seeded sequences of mouse clicks on
// any control (on screen or not: Qt's own routing decides what a click at
// that place reaches), key presses, and actions taken while a message box is
// open, on the real window, scene, keyboard rules and handlers. After every
// action the state must be one the program allows, and every message box
// must be the right one for the selection of that moment.
//
// A failure prints its seed; VM_RANDOM_SEED=<seed> replays that sequence
// alone. VM_RANDOM_SEQUENCES and VM_RANDOM_STEPS change the amount.

#include <QApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/handlers/handler_table.h"
#include "app/main_window.h"
#include "scene/keyboard_focus.h"
#include "scene/scene.h"
#include "tests/support/synthetic_assets.h"
#include "tests/support/test_handlers.h"
#include "tests/support/window_activation.h"
#include "tests/support/panel_model.h"

namespace vm::testkit {
namespace {

using design::ControlId;
using design::kControlCount;
using design::kDesign;
using scene::MessageAnswer;
using scene::MessageButtons;
using testing::kProtagonists;
using testing::kSlotRadio;
using testing::kWeaponNames;

#if defined(__SANITIZE_ADDRESS__)
// Sequences run by default under AddressSanitizer: a tenth of the plain build's 1000, since
// instrumented code runs several times slower.
constexpr int kDefaultSequences = 100;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check is nested because a preprocessor without __has_feature could not parse a call to it in
// the same condition as the defined() test.
constexpr int kDefaultSequences = 100;
#else
constexpr int kDefaultSequences = 1000;
#endif
#else
constexpr int kDefaultSequences = 1000;
#endif

// Falls back when the variable is unset or does not parse as an integer; a number that parses is
// passed on without a range check.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

ControlId id(std::string_view name) { return design::findControl(name); }
std::string nameOf(ControlId c) { return std::string(kDesign[c].name); }

// button is the control that selects the character, name the portrait control shown while it is
// selected. protagonist marks those for whom a poem or weapon view may open.
struct CharacterRow {
    const char* button;
    const char* name;
    bool protagonist;
};
// Written out apart from the program's table, so a wrong row there shows.
const CharacterRow kCharacterRows[22] = {
    {"BitBtn1", "Arvenel", true},    {"BitBtn2", "Nymbra", false},    {"BitBtn3", "Grimmard", false},
    {"BitBtn4", "Liselle", false},   {"BitBtn5", "Salvek", false},    {"BitBtn6", "Mirel", false},
    {"BitBtn7", "Tessaly", false},   {"BitBtn8", "Quenna", false},    {"BitBtn9", "Roderan", false},
    {"BitBtn10", "Halcombe", false}, {"BitBtn11", "Zephrine", true},  {"BitBtn12", "Belisse", true},
    {"BitBtn13", "Ashvane", true},   {"BitBtn14", "Brennic", false},  {"BitBtn15", "Odrec", false},
    {"BitBtn16", "Fennick", false},  {"BitBtn17", "Carissel", false}, {"BitBtn18", "Morlane", false},
    {"BitBtn19", "Vorcath", false},  {"BitBtn20", "Pellin", false},   {"BitBtn21", "Evrard", false},
    {"BitBtn22", "Drusk", false},
};

// Controls that nothing ever hides.
const char* const kAlwaysVisible[] = {"Image29",  "背景",     "Image1",   "Image2",  "Image3",
                                      "BitBtn23", "BitBtn25", "BitBtn26", "BitBtn28"};

// One user action.
struct Action {
    // PressAndLeave presses on the target and releases over bare window. Only Key uses key and
    // mods; the other kinds use target.
    enum class Kind { Click, DoubleClick, PressAndLeave, Key } kind;
    ControlId target = -1;  // mouse: the control whose centre is aimed at
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;

    std::string describe() const
    {
        std::ostringstream s;
        switch (kind) {
        case Kind::Click: s << "click " << nameOf(target); break;
        case Kind::DoubleClick: s << "double-click " << nameOf(target); break;
        case Kind::PressAndLeave: s << "press-and-leave " << nameOf(target); break;
        case Kind::Key: s << "key " << QKeySequence(QKeyCombination(mods, key)).toString().toStdString(); break;
        }
        return s.str();
    }
};

// Declared ahead because Program keeps a pointer to the running Session, while Session's members
// use Program. Program's callbacks are therefore defined after both classes.
class Session;

// The program the sessions run on: the main window with its scene, keyboard
// rules and the program's handlers, made once. Before each session it is put
// back into its start state through the scene's own operations: the whole
// state is the visibility flags, the checked flags and the focus.
struct Program final : scene::SceneHost {
    // Failures go into buildError instead of being thrown, and every Session reports that text as
    // its first problem. After a failed scene build, scene and keyboard stay null, so nothing may
    // use them before buildError or the pointers are checked.
    explicit Program(const SyntheticAssets& assets)
    {
        window = std::make_unique<app::MainWindow>([] {});
        auto made = scene::Scene::build(*window, assets.source(), recordingHandlers(), *this);
        if (!made) {
            buildError = made.error().message;
            return;
        }
        scene = std::move(made).value();
        keyboard = std::make_unique<scene::KeyboardFocus>(*scene);
        window->show();
        // Let the window system's own activation of the new window happen
        // now, not in the middle of the first session.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            buildError = "the window never became active";
    }
    ~Program() override
    {
        // Taken down in reverse order of building: the keyboard rules were made on the scene, and
        // the scene on the window.
        keyboard.reset();
        scene.reset();
        window.reset();
    }

    // Flags as designed, nothing checked, no control focused, and then the
    // window activated as at start.
    void reset()
    {
        // Deactivating first makes the activation at the end a real change from inactive to
        // active. Without it, a session that follows another would not begin the way the first one
        // does.
        vm::test::activateAsWindowSystem(nullptr);
        for (ControlId c = 0; c < kControlCount; ++c) {
            if (kDesign[c].kind == design::Kind::Radio)
                scene->setChecked(c, false);
            if (kDesign[c].visibleAtStart)
                scene->show(c);
            else
                scene->hide(c);
        }
        // Takes the focus off whatever control the last session left it on. It has to come before
        // the activation, from which the Session constructor expects BitBtn1 to get the focus.
        window->setFocus();
        vm::test::activateAsWindowSystem(window.get());
    }

    MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                             MessageButtons buttons) override;
    void close() override;
    void reportError(const Error& error) override;

    // Null outside a session, and also while reset() runs, because the Session constructor sets it
    // only afterwards. The three host calls check it.
    Session* session = nullptr;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<scene::Scene> scene;
    std::unique_ptr<scene::KeyboardFocus> keyboard;
    // Empty when the window and scene were built and the window became active.
    std::string buildError;
};

// One random session: the program from its start state, driven by one seed.
class Session final {
public:
    // Puts the program into its start state, hooks this session into it and checks that state
    // before any action. A problem found here makes run() return without taking a step.
    Session(Program& program, unsigned seed, int steps)
        : rng_(seed), steps_(steps), window_(program.window), scene_(program.scene), keyboard_(program.keyboard),
          program_(program)
    {
        handlerLog().clear();
        if (!program.buildError.empty()) {
            fail("the window could not be made: " + program.buildError);
            return;
        }
        program.reset();
        program.session = this;
        // From here on the handlers the scene calls go through runHandler of this session, which
        // calls the program's real handler with checks before and after it.
        handlerLog().behaviour = [this](scene::SceneOps& ops, std::string_view handler) { runHandler(ops, handler); };
        active_ = true;
        // Checks that the reset really worked. A flag left over from the previous seed would make
        // a failure impossible to replay from its own seed alone.
        for (ControlId c = 0; c < kControlCount; ++c)
            if (scene_->isVisible(c) != kDesign[c].visibleAtStart || scene_->isChecked(c))
                fail(nameOf(c) + " is not as at start");
        if (focusedName() != "BitBtn1")
            fail("the focus starts on " + focusedName() + ", not BitBtn1");
    }

    ~Session()
    {
        // Host calls arriving after this are answered by Program itself and no longer reach a
        // destroyed session.
        program_.session = nullptr;
        handlerLog().clear();
    }

    // Runs the steps; returns the first problem, or empty.
    std::string run()
    {
        // The scene is null only when building it failed, and the constructor has already recorded
        // why.
        if (!scene_)
            return problem_;
        // Ends early at the first problem, or once the program has closed; a closed program takes
        // no further actions.
        for (int step = 0; step < steps_ && problem_.empty() && !closed_; ++step)
            act(randomAction());
        return problem_;
    }

    bool closed() const { return closed_; }

    std::string actionLog() const
    {
        std::string out;
        for (const std::string& a : log_)
            out += "  " + a + "\n";
        return out;
    }

    // Stands in for a modal box. It checks the request, may let the user act on the main window
    // while the box is open, then picks an answer. Those nested actions can run handlers that open
    // boxes of their own, so this method and act() call each other recursively.
    MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons)
    {
        if (closed_)
            return MessageAnswer::Cancelled;  // the program is ending: no new box
        // Must run before the nested actions below, which may change the selection the asking
        // handler based its box on.
        checkBox(text, caption, buttons);
        const std::string title = QString::fromStdU16String(caption).toStdString();
        log_.push_back(std::string(openBoxes_ * 2, ' ') + "box " + title + " opens");
        ++openBoxes_;
        setActive(false);  // the box has the keyboard now
        // One box in three gets one to three nested actions. The count already includes this box,
        // so a fourth box open at once gets no actions, which bounds the recursion.
        if (openBoxes_ <= 3 && rng_() % 3 == 0)
            for (int n = 1 + int(rng_() % 3); n > 0 && problem_.empty() && !closed_; --n)
                act(randomAction());
        MessageAnswer answer = MessageAnswer::Ok;
        // Yes comes up one time in four, so most sessions that reach the exit question carry on
        // afterwards. An Ok box is cancelled one time in eight.
        if (buttons == MessageButtons::YesNo)
            answer = rng_() % 4 == 0 ? MessageAnswer::Yes : MessageAnswer::No;
        else if (rng_() % 8 == 0)
            answer = MessageAnswer::Cancelled;  // closed by the window system
        // A nested action may have closed the program while this box waited. That overrides the
        // random answer, even a Yes.
        if (closed_)
            answer = MessageAnswer::Cancelled;  // the quit request ended this wait
        --openBoxes_;
        log_.push_back(std::string(openBoxes_ * 2, ' ') + "box " + title + " answered " + std::to_string(int(answer)));
        // Set after the nested actions, so an inner box's answer is overwritten by that of the box
        // now returning. close() accepts only a Yes that was the latest answer.
        yesToExit_ = answer == MessageAnswer::Yes;
        setActive(true);  // the box has gone; the window system activates the main window
        return answer;
    }

    void close()
    {
        // Closing is allowed only while BitBtn23Click is the innermost running handler and the
        // latest box answer was Yes. The flag is cleared below, so a second close on the same Yes
        // is a problem too.
        if (!yesToExit_ || handlers_.empty() || handlers_.back() != "BitBtn23Click")
            fail("close without a Yes to the exit question");
        yesToExit_ = false;
        closed_ = true;
        log_.push_back("close");
    }

    void reportError(const Error& error) { fail("error reported: " + error.message); }

private:
    // The control's own flag only, whatever its parents' flags say; onScreen() takes the parents
    // into account.
    bool visible(ControlId c) const { return scene_->isVisible(c); }
    bool visible(std::string_view n) const { return visible(id(n)); }
    bool onScreen(ControlId c) const
    {
        // Walks up to the window. A control whose own flag is set still counts as off screen if a
        // parent along the way is hidden.
        for (; c != design::kWindow; c = kDesign[c].parent)
            if (!visible(c))
                return false;
        return true;
    }
    std::string focusedName() const
    {
        const auto f = keyboard_->focused();
        return f ? nameOf(*f) : "none";
    }

    void fail(const std::string& what)
    {
        // Keeps only the first problem, since later ones are often its consequences. It does not
        // unwind: the running handler finishes, and the loops in run() and messageBox() stop when
        // they see problem_ filled.
        if (problem_.empty())
            problem_ = what;
    }

    // Main window active or not, as the window system would have it.
    void setActive(bool active)
    {
        // A null window means some other window is active, as when a message box has the keyboard.
        if (!vm::test::activateAsWindowSystem(active ? window_.get() : nullptr))
            fail(active ? "the main window never became active" : "another window never became active");
        active_ = active;
    }

    // A seed stands for the exact series of draws made here and in messageBox(). Adding, removing
    // or reordering a draw changes what every seed replays. Plain remainders of the generator's
    // output are used, not the standard distributions, whose results differ between libraries.
    Action randomAction()
    {
        Action a{Action::Kind::Click, -1, Qt::Key_unknown, {}};
        const unsigned r = rng_() % 100;
        // While a box has the keyboard, keys go to the box; the user clicks.
        if (r < 45 || (!active_ && r >= 55)) {
            a.kind = Action::Kind::Click;
        } else if (r < 50) {
            a.kind = Action::Kind::DoubleClick;
        } else if (r < 55) {
            a.kind = Action::Kind::PressAndLeave;
        } else {
            a.kind = Action::Kind::Key;
            // Repeated entries are weights: out of 16, Tab has three, Space and Return two each,
            // the others one.
            static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Backtab,
                                           Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                           Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Space, Qt::Key_Space,
                                           Qt::Key_Return, Qt::Key_Escape, Qt::Key_A,     Qt::Key_F4};
            a.key = keys[rng_() % std::size(keys)];
            // Qt reports Shift+Tab as Backtab with Shift held, so the key is sent with that
            // modifier.
            if (a.key == Qt::Key_Backtab)
                a.mods = Qt::ShiftModifier;
            // Alt and Ctrl are each added to one key in twenty. The third case gives Tab itself
            // with Shift, the other form in which a backward Tab can arrive.
            const unsigned m = rng_() % 20;
            if (m == 0)
                a.mods |= Qt::AltModifier;
            else if (m == 1)
                a.mods |= Qt::ControlModifier;
            else if (m == 2 && a.key == Qt::Key_Tab)
                a.mods |= Qt::ShiftModifier;
        }
        if (a.kind != Action::Kind::Key) {
            // Half the time a windowed control, so that clicks often land on
            // something with a handler; otherwise any control at all.
            const auto& windowed = scene::tabOrder();
            a.target = rng_() % 2 ? windowed[rng_() % windowed.size()] : ControlId(rng_() % kControlCount);
        }
        return a;
    }

    QPoint centreOf(ControlId c) const
    {
        const auto& d = kDesign[c];
        // Positions in the design are relative to the parent, so a child needs its parent's offset
        // added; one level is added here. A control with left 10 and width 25 in a parent at left
        // 100 is aimed at x = 10 + 12 + 100 = 122.
        QPoint p(d.left + d.width / 2, d.top + d.height / 2);
        if (d.parent != design::kWindow)
            p += QPoint(kDesign[d.parent].left, kDesign[d.parent].top);
        // Some controls reach past the client area; aim inside it.
        return {std::min(p.x(), window_->width() - 1), std::min(p.y(), window_->height() - 1)};
    }

    // Performs one action and checks the result. Handlers run synchronously inside the QTest
    // calls, so everything they are compared with has to be recorded before the event is sent.
    void act(const Action& a)
    {
        log_.push_back(std::string(openBoxes_ * 2, ' ') + a.describe());
        QWindow* win = window_->windowHandle();
        // A handler's box may call act() again before this call is over. A double-click can then
        // run a second handler after those nested actions, and runHandler must judge it by this
        // action, not by the last nested one. Hence the saving here and the restoring at the end.
        const auto savedAction = action_;
        const auto savedFocus = focusBefore_;
        const auto savedChecked = checkedBefore_;
        action_ = a;
        focusBefore_ = keyboard_->focused();
        for (ControlId c = 0; c < kControlCount; ++c)
            checkedBefore_[c] = scene_->isChecked(c);
        if (a.kind == Action::Kind::Key) {
            // randomAction() draws no key while the main window is inactive; the test here keeps
            // that rule for act() itself.
            if (active_) {
                const State before = state();
                // The action's own line is already in the log, so any growth during the key press
                // means that a handler ran.
                const std::size_t ran = log_.size();
                QTest::keyClick(win, a.key, a.mods);
                checkKey(a, before, log_.size() > ran);
            }
        } else {
            // After this the window counts as active although a box may still be open, so the
            // remaining nested actions of that box can be keys as well.
            if (!active_)
                setActive(true);  // a click on the window activates it
            const QPoint at = centreOf(a.target);
            switch (a.kind) {
            case Action::Kind::Click: QTest::mouseClick(win, Qt::LeftButton, {}, at); break;
            case Action::Kind::DoubleClick: QTest::mouseDClick(win, Qt::LeftButton, {}, at); break;
            default:
                QTest::mousePress(win, Qt::LeftButton, {}, at);
                QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(1010, 640));  // bare window
                break;
            }
        }
        action_ = savedAction;
        focusBefore_ = savedFocus;
        checkedBefore_ = savedChecked;
        // Handlers are judged in runHandler as they run, so the recorded calls are not needed and
        // would only pile up over a session.
        handlerLog().calls.clear();
        // Runs after nested actions too, while an outer handler is still waiting for its box. A
        // handler must therefore have the controls in an allowed state before it asks, not only
        // when it returns.
        checkState();
    }

    // Everything a key press could change: both sets of flags and the focus. Comparing two of
    // these shows whether a key had any effect.
    struct State {
        std::array<bool, kControlCount> visible{}, checked{};
        std::optional<ControlId> focus;
        bool operator==(const State&) const = default;
    };
    State state() const
    {
        State st;
        for (ControlId c = 0; c < kControlCount; ++c) {
            st.visible[c] = visible(c);
            st.checked[c] = scene_->isChecked(c);
        }
        st.focus = keyboard_->focused();
        return st;
    }

    // What one key press may have done, from the state before it.
    void checkKey(const Action& a, const State& before, bool handlerRan)
    {
        // Sorts the key into moving by Tab, moving by arrow, clicking, or doing nothing, and
        // checks the rule for that class. The focus before the key decides between the last two.
        const scene::FocusFlags flags = keyboard_->flags();
        const auto now = keyboard_->focused();
        const bool alt = a.mods & Qt::AltModifier, ctrl = a.mods & Qt::ControlModifier;
        const bool tab = (a.key == Qt::Key_Tab || a.key == Qt::Key_Backtab) && !alt && !ctrl;
        // Ctrl with an arrow still counts as moving the focus; only Alt takes an arrow out of this
        // class.
        const bool arrow =
            (a.key == Qt::Key_Left || a.key == Qt::Key_Right || a.key == Qt::Key_Up || a.key == Qt::Key_Down) && !alt;
        // Space clicks any focused control but a panel, whatever the modifiers. Return and Enter
        // click only a BitBtn, and not with Alt. With nothing focused, no key clicks.
        const bool clicks =
            before.focus && ((a.key == Qt::Key_Space && kDesign[*before.focus].kind != design::Kind::Panel) ||
                             ((a.key == Qt::Key_Return || a.key == Qt::Key_Enter) && !alt &&
                              kDesign[*before.focus].kind == design::Kind::BitBtn));
        // Counts the controls in the tab order that can take the focus now and also pass the given
        // test.
        auto count = [&](auto accept) {
            int n = 0;
            for (ControlId c : scene::tabOrder())
                n += accept(c) && scene::canTakeFocus(c, flags);
            return n;
        };
        if (tab) {
            const int stops = count([&](ControlId c) { return scene::isTabStop(c, flags); });
            // With no tab stop there is nothing to demand. With one, Tab must end on it but may
            // have started there; only from two upwards must the focus also move.
            if (stops > 0 && (!now || !scene::isTabStop(*now, flags)))
                return fail("Tab left the focus off the tab stops");
            if (stops > 1 && before.focus && now == before.focus)
                return fail("Tab did not move the focus");
        } else if (arrow && before.focus) {
            const ControlId parent = kDesign[*before.focus].parent;
            // The count includes the focused control itself, so 1 means it has no sibling to move
            // to and may keep the focus.
            const int siblings = count([&](ControlId c) { return kDesign[c].parent == parent; });
            if (!now || kDesign[*now].parent != parent)
                return fail("an arrow key took the focus out of its parent");
            if (siblings > 1 && now == before.focus)
                return fail("an arrow key did not move the focus");
        } else if (!clicks) {
            // Covers keys such as Escape or A, Tab with Alt or Ctrl, and arrows while nothing is
            // focused. The whole state has to be exactly as before.
            if (handlerRan || !(state() == before))
                return fail("a key that does nothing changed something");
        }
        if ((tab || arrow) && handlerRan)
            fail("moving the focus ran a handler");
        // Required of a BitBtn only. Space on a radio button that is already checked rightly runs
        // nothing, as runHandler demands a change to checked.
        if (clicks && kDesign[*before.focus].kind == design::Kind::BitBtn && !handlerRan)
            fail("the focused button was not clicked");
    }

    // The behaviour around every handler the program runs.
    void runHandler(scene::SceneOps& ops, std::string_view handler)
    {
        ControlId control = -1;
        // The handler is known only by name, so the design table is searched for the control whose
        // click it serves.
        for (ControlId c = 0; c < kControlCount; ++c)
            if (kDesign[c].clickHandler == handler)
                control = c;
        const std::string name = std::string(handler);
        // Each running handler must be waiting on one open box when another starts. A first
        // handler sees 0 and 0, and one clicked while its box is open sees 1 and 1. A handler that
        // called another directly would give 1 running and 0 boxes.
        if (int(handlers_.size()) != openBoxes_)
            fail(name + " ran inside " + handlers_.back() + ", not from a user action");
        else if (action_.kind == Action::Kind::Key && (!focusBefore_ || *focusBefore_ != control))
            fail(name + " ran on a key while " + (focusBefore_ ? nameOf(*focusBefore_) : std::string("no control")) +
                 " had the focus");
        else if (action_.kind != Action::Kind::Key && !onScreen(control))
            fail(name + " ran on a click although its control is off screen");
        else if (action_.kind != Action::Kind::Key && kDesign[control].role == design::Role::CharacterButton &&
                 visible("Panel1"))
            fail(name + " ran on a click although the open panel covers its button");
        // The radio must be checked now and must not have been when the action began, so choosing
        // the slot already chosen may not run its handler.
        if (kDesign[control].kind == design::Kind::Radio && (!scene_->isChecked(control) || checkedBefore_[control]))
            fail(name + " ran without its radio button becoming checked");

        const std::string panelBefore = panelView();
        log_.push_back(std::string(openBoxes_ * 2 + 2, ' ') + "runs " + name);
        // While the handler runs, messageBox(), checkBox() and close() take the last entry as the
        // one asking, so it must be pushed before the call and removed right after.
        handlers_.push_back(name);
        app::handlerFor(handler)(ops);
        handlers_.pop_back();

        // What the handler leaves behind, judged against the selection now.
        const std::string panelAfter = panelView();
        const std::string chosen = selectedProtagonist();
        if (kDesign[control].role == design::Role::CharacterButton && panelAfter != panelBefore)
            fail(name + " changed the panel from " + panelBefore + " to " + panelAfter);
        if ((handler == "BitBtn24Click" || handler == "BitBtn27Click") && panelBefore == "closed" &&
            panelAfter != "closed") {
            // Gives, say, "poem Arvenel". With no protagonist selected the name is empty, and
            // "poem " alone equals no view that panelView() returns, so opening the panel then
            // always fails.
            const std::string expected = (handler == "BitBtn24Click" ? "poem " : "weapons ") + chosen;
            if (panelAfter != expected)
                fail(name + " opened " + panelAfter + " with " + (chosen.empty() ? "none" : chosen) + " selected");
        }
        if (kDesign[control].kind == design::Kind::Radio) {
            int slot = 0;
            for (int s = 1; s <= 4; ++s)
                if (kSlotRadio[s - 1] == kDesign[control].name)
                    slot = s;
            // Stays empty when no protagonist is selected, and then no picture may be visible.
            // Otherwise it is the slot's picture of that protagonist: the third radio button gives
            // slot 3 and so pictures[2].
            std::string expected;
            for (std::size_t p = 0; p < kProtagonists.size(); ++p)
                if (kProtagonists[p] == chosen)
                    expected = kWeaponNames[p].pictures[slot - 1];
            const std::string shown = visiblePictures();
            if (shown != expected)
                fail(name + " shows [" + shown + "] with " + (chosen.empty() ? "none" : chosen) + " selected");
        }
    }

    std::string selected() const
    {
        // Returns the first visible portrait; that there is no second one is checked in
        // checkState().
        for (const auto& row : kCharacterRows)
            if (visible(row.name))
                return row.name;
        return {};
    }
    std::string selectedProtagonist() const
    {
        for (const auto& row : kCharacterRows)
            if (row.protagonist && visible(row.name))
                return row.name;
        return {};
    }
    std::string visiblePictures() const
    {
        // Names are joined with commas, so two visible pictures can never equal the single name a
        // caller expects, and panelProblem() finds them by the comma.
        std::string out;
        for (const auto& w : kWeaponNames)
            for (const std::string& p : w.pictures)
                if (visible(p))
                    out += (out.empty() ? "" : ",") + p;
        return out;
    }

    // Which view the panel shows ("closed", "poem X", "weapons X"), as far
    // as its poems and labels say; the full check is in panelProblem.
    std::string panelView() const
    {
        if (!visible("Panel1"))
            return "closed";
        for (const std::string& p : kProtagonists)
            if (visible(p + "主题诗"))
                return "poem " + p;
        for (std::size_t p = 0; p < kProtagonists.size(); ++p)
            if (visible(kWeaponNames[p].labels[0]))
                return "weapons " + kProtagonists[p];
        return "open, empty";
    }

    // Empty when the panel's flags are exactly one of its states.
    std::string panelProblem() const
    {
        // These lists use each control's own flag, so content left switched on inside a hidden
        // panel is still found.
        std::vector<std::string> poems, labels;
        for (const std::string& p : kProtagonists)
            if (visible(p + "主题诗"))
                poems.push_back(p);
        for (const auto& w : kWeaponNames)
            for (const std::string& l : w.labels)
                if (visible(l))
                    labels.push_back(l);
        const std::string pictures = visiblePictures();
        int checkedCount = 0, checkedSlot = 0;
        for (int s = 1; s <= 4; ++s)
            if (scene_->isChecked(id(kSlotRadio[s - 1]))) {
                ++checkedCount;
                checkedSlot = s;
            }
        int radiosShown = 0;
        for (const std::string& r : kSlotRadio)
            radiosShown += visible(r);
        if (checkedCount > 1)
            return "more than one radio button checked";
        if (!visible("Panel1")) {
            if (!visible("BitBtn24") || !visible("BitBtn27"))
                return "closed panel with the poem or weapon button hidden";
            if (!poems.empty() || !labels.empty() || !pictures.empty() || checkedCount)
                return "closed panel keeps content";
            return {};
        }
        if (visible("BitBtn24") || visible("BitBtn27"))
            return "open panel with the poem or weapon button shown";
        if (!poems.empty()) {
            if (poems.size() != 1 || !labels.empty() || !pictures.empty() || visible("Image15") || visible("Image34") ||
                radiosShown || checkedCount)
                return "poem view mixed with weapon content";
            return {};
        }
        for (const auto& w : kWeaponNames) {
            // The visible labels must be one protagonist's complete set. Both lists are in table
            // order, so a plain comparison is enough; a missing label or a mixture matches no row
            // and ends at the last return.
            if (labels != std::vector<std::string>(w.labels.begin(), w.labels.end()))
                continue;
            if (!visible("Image15") || radiosShown != 4)
                return "weapon view without backdrop or selector";
            // Before a slot is chosen the weapon view shows Image34 and no picture; once one is
            // chosen, Image34 must be gone.
            if (!checkedCount)
                return visible("Image34") && pictures.empty() ? "" : "weapon view, no slot: hint or pictures wrong";
            if (visible("Image34"))
                return "weapon view with a slot still shows the hint";
            if (pictures.find(',') != std::string::npos)
                return "two weapon pictures";
            // Any protagonist's picture for the slot is accepted, not just that of the labels'
            // owner. runHandler bars covered character buttons to the mouse but not to keys, so
            // the selection may change under an open weapon view, and the next radio button then
            // shows the new protagonist's picture.
            for (const auto& owner : kWeaponNames)
                if (pictures == owner.pictures[checkedSlot - 1])
                    return {};
            // A checked slot without a picture is allowed, as when no protagonist is selected.
            return pictures.empty() ? "" : "picture " + pictures + " is not of slot " + std::to_string(checkedSlot);
        }
        return "open panel shows no complete view";
    }

    void checkState()
    {
        // The selection.
        int portraits = 0;
        std::string hiddenButtons;
        for (const auto& row : kCharacterRows) {
            portraits += visible(row.name);
            if (!visible(row.button))
                hiddenButtons += std::string(hiddenButtons.empty() ? "" : ",") + row.button;
        }
        // No portrait may show until the first selection; from then on exactly one must. Two
        // portraits on the very first selection fail as well, because the flag is set before the
        // comparison.
        everSelected_ = everSelected_ || portraits > 0;
        if (portraits != (everSelected_ ? 1 : 0))
            return fail(std::to_string(portraits) + " portraits visible");
        std::string ownButton;
        for (const auto& row : kCharacterRows)
            if (visible(row.name))
                ownButton = row.button;
        // Only the selected character's own button may be hidden. With no selection both strings
        // are empty and match.
        if (hiddenButtons != ownButton)
            return fail("hidden character buttons [" + hiddenButtons + "] with " +
                        (selected().empty() ? "none" : selected()) + " selected");
        for (const char* n : kAlwaysVisible)
            if (!visible(n))
                return fail(std::string(n) + " was hidden");
        if (const std::string p = panelProblem(); !p.empty())
            return fail(p);

        // The widgets mirror the flags; the focus is on a control that can take it.
        for (ControlId c = 0; c < kControlCount; ++c) {
            QWidget* w = scene_->widget(c);
            // Controls without a widget of their own have nothing to compare.
            if (!w)
                continue;
            // QWidget::isVisible() is false under a hidden parent, so it is compared with
            // onScreen() and not with the control's own flag.
            if (w->isVisible() != onScreen(c))
                return fail(nameOf(c) + ": widget shown " + std::to_string(w->isVisible()) + ", flags say " +
                            std::to_string(onScreen(c)));
            if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->isChecked() != scene_->isChecked(c))
                return fail(nameOf(c) + ": drawn checked state differs from its flag");
        }
        // Having no focused control is accepted; only a focus on a control that cannot take it is
        // a problem.
        if (const auto f = keyboard_->focused(); f && !scene::canTakeFocus(*f, keyboard_->flags()))
            return fail(nameOf(*f) + " has the focus but cannot take it");
        if (QWidget* fw = window_->focusWidget(); fw && fw != window_.get() && !keyboard_->focused())
            return fail("focus on a widget that is no control: " + fw->objectName().toStdString());
    }

    // The box asked for must be the one the handler asking shows for the
    // selection of this moment.
    void checkBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons)
    {
        // Only the innermost running handler can be asking. With none running the name is empty
        // and falls through to the last branch, which fails.
        const std::string asker = handlers_.empty() ? "" : handlers_.back();
        const std::string cap = QString::fromStdU16String(caption).toStdString();
        const std::string now = selected();
        const bool protagonist = !selectedProtagonist().empty();
        auto expect = [&](bool ok, const std::string& why) {
            if (!ok)
                fail(asker + " asked \"" + cap + "\" " + why + " (selected: " + (now.empty() ? "none" : now) + ")");
        };
        if (asker == "BitBtn23Click")
            expect(cap == "退出确认" && buttons == MessageButtons::YesNo && text == u"谢谢您的使用！  您确定要退出吗？",
                   "instead of the exit question");
        else if (asker == "BitBtn28Click")
            expect(cap == "作者记" && buttons == MessageButtons::Ok, "instead of the about box");
        else if (asker == "BitBtn24Click")
            expect(cap == "抱歉，主题诗查找不到" && !protagonist && buttons == MessageButtons::Ok,
                   "(the poem message only when no protagonist is selected)");
        else if (asker == "BitBtn27Click")
            expect(cap == "抱歉，武器设定图查找不到" && !protagonist && buttons == MessageButtons::Ok,
                   "(the weapon message only when no protagonist is selected)");
        else if (asker == "BitBtn25Click") {
            // A supporting character is one who is selected but is no protagonist. With Nymbra
            // selected the caption must be "Nymbra档案"; with Arvenel, or with nobody, it must be
            // the not-found message.
            const bool supporting = !now.empty() && !protagonist;
            if (cap == "抱歉，人设个性资料查找不到")
                expect(!supporting, "although a supporting character is selected");
            else
                expect(supporting && cap == now + "档案", "instead of the selected character's card");
            expect(buttons == MessageButtons::Ok, "with Yes and No");
        } else
            expect(false, "but shows no box");
    }

    std::mt19937 rng_;
    int steps_;
    // These refer to Program's own pointers, which are null if building failed, so the session
    // must not outlive its Program.
    const std::unique_ptr<app::MainWindow>& window_;
    const std::unique_ptr<scene::Scene>& scene_;
    const std::unique_ptr<scene::KeyboardFocus>& keyboard_;
    Program& program_;
    std::vector<std::string> log_;
    std::vector<std::string> handlers_;  // running handlers, outermost first
    Action action_{Action::Kind::Click, -1, Qt::Key_unknown, {}};
    std::optional<ControlId> focusBefore_;
    std::array<bool, kControlCount> checkedBefore_{};
    std::string problem_;
    int openBoxes_ = 0;
    bool active_ = false;
    bool everSelected_ = false;
    bool yesToExit_ = false;
    bool closed_ = false;
};

MessageAnswer Program::messageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons)
{
    // Without a session nobody could answer, so the request is cancelled at once.
    return session ? session->messageBox(text, caption, buttons) : MessageAnswer::Cancelled;
}
void Program::close()
{
    if (session)
        session->close();
}
void Program::reportError(const Error& error)
{
    if (session)
        session->reportError(error);
}

TEST(WholeProgramRandomUse, EveryActionLeavesAnAllowedStateAndEveryBoxFitsTheSelection)
{
    // Declared before the program so that it is destroyed after it; the scene was built from its
    // source.
    const SyntheticAssets assets;
    const int steps = envInt("VM_RANDOM_STEPS", 30);
    bool ok = false;
    // ok tells whether VM_RANDOM_SEED holds an integer. If so, just that seed runs; otherwise the
    // seeds run upwards from 1, so the default run covers 1 to 1000, or 1 to 100 under
    // AddressSanitizer.
    const unsigned only = unsigned(qEnvironmentVariableIntValue("VM_RANDOM_SEED", &ok));
    const unsigned first = ok ? only : 1;
    const unsigned count = ok ? 1 : unsigned(envInt("VM_RANDOM_SEQUENCES", kDefaultSequences));
    int closes = 0;
    Program program(assets);
    for (unsigned seed = first; seed < first + count; ++seed) {
        // Made anew for each seed while the program is reused, so every sequence relies on
        // Program::reset() alone for its start state.
        Session session(program, seed, steps);
        const std::string problem = session.run();
        if (!problem.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << problem << "\nactions:\n"
                          << session.actionLog() << "replay: VM_RANDOM_SEED=" << seed;
            std::fprintf(stderr, "failing seed: %u\n", seed);
            // The first failing seed ends the test.
            break;
        }
        if (qEnvironmentVariableIsSet("VM_RANDOM_TRACE"))
            std::fprintf(stderr, "seed %u:\n%s", seed, session.actionLog().c_str());
        closes += session.closed();
    }
    // Recorded, not asserted: it shows how many sessions got as far as a confirmed exit.
    RecordProperty("sessions_ended_by_exit", closes);
}

}  // namespace
}  // namespace vm::testkit
