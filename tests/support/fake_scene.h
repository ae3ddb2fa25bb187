#pragma once
// A scene without a window for handler tests: the 98 visibility flags and
// the radio buttons' checked flags of the design, a log of every operation in
// the order it happened, and scripted message boxes that can click other
// controls while they are open (nested handlers, as with ownerless boxes).

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/scene_ops.h"

namespace vm::testing {

using design::ControlId;
using scene::MessageAnswer;
using scene::MessageButtons;

struct BoxCall {
    std::u16string text;
    std::u16string caption;
    MessageButtons buttons;
};

struct SceneEvent {
    enum class Kind { Show, Hide, Read, SetChecked, MessageBox, Close, Run };
    Kind kind;
    ControlId control = -1;  // Show, Hide, Read, SetChecked; Run: the clicked control
    bool value = false;      // SetChecked: the value written; Read: the value read
    bool changed = false;    // Show, Hide, SetChecked: whether a flag changed
    int box = -1;            // MessageBox: index into boxes()
};

class FakeScene final : public scene::SceneOps {
public:
    // What a scripted box does while open, then which button closes it.
    struct BoxScript {
        std::function<void(FakeScene&)> whileOpen;
        MessageAnswer answer = MessageAnswer::Ok;
    };

    FakeScene();

    // SceneOps
    void show(ControlId id) override;
    void hide(ControlId id) override;
    bool isVisible(ControlId id) const override;
    void setChecked(ControlId id, bool checked) override;
    MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                             MessageButtons buttons) override;
    void close() override;

    // The user's click: a bitmap button runs its handler; a radio button
    // becomes checked (its handler runs only if it was unchecked). Clicking a
    // control that is not on screen, or has no handler, fails the test.
    void click(std::string_view name);

    // Scripts the next message box; boxes without a script answer Ok (an OK
    // box) or No (a Yes/No box) and do nothing while open.
    void scriptNextBox(BoxScript script);
    void scriptNextBox(MessageAnswer answer, std::function<void(FakeScene&)> whileOpen = {});

    // Answers every box no script is queued for (instead of the default).
    void answerUnscriptedBoxes(std::function<BoxScript(const BoxCall&)> answerer);

    // Looking at the flags, without logging.
    bool flag(ControlId id) const { return visible_[id]; }
    bool flag(std::string_view name) const;
    bool checked(std::string_view name) const;
    bool onScreen(ControlId id) const;
    std::vector<bool> flags() const { return visible_; }
    std::vector<bool> checkedFlags() const { return checked_; }
    int openBoxes() const { return openBoxes_; }
    int closeRequests() const { return closeRequests_; }

    const std::vector<SceneEvent>& events() const { return events_; }
    const std::vector<BoxCall>& boxes() const { return boxes_; }
    // Forgets the log and the boxes seen so far (flags stay).
    void clearLog();

    // The show and hide requests in order as "show X" / "hide X", including
    // those that changed nothing.
    std::vector<std::string> requests() const;
    // The log in the same words: "show X", "hide X", "read X", "check X",
    // "uncheck X", "box <caption>", "close", "run X".
    std::vector<std::string> describedEvents() const;

private:
    void setVisible(ControlId id, bool value, SceneEvent::Kind kind);
    void runHandlerOf(ControlId id);

    std::vector<bool> visible_;
    std::vector<bool> checked_;
    mutable std::vector<SceneEvent> events_;
    std::vector<BoxCall> boxes_;
    std::deque<BoxScript> scripts_;
    std::function<BoxScript(const BoxCall&)> answerer_;
    int openBoxes_ = 0;
    int closeRequests_ = 0;
};

// The control's name in the design, for messages.
std::string nameOf(ControlId id);

// UTF-16 to UTF-8, for readable failure output.
std::string utf8(std::u16string_view text);

}  // namespace vm::testing
