/*
 * Runs the design's click handlers against plain flag vectors, so a test can drive them and then
 * inspect what they did. A click() checks that the control is on screen, then runs its handler,
 * directly or through setChecked() for a radio button; the handler calls back into the same object
 * through the scene operations. Those operations append to one shared event log, so nested work
 * appears in the order it happened. Message boxes return at once with a scripted answer, after
 * running any action scripted for the time they are open. Misuse by the test is reported as a test
 * failure, not by an exception.
 */
#include "tests/support/fake_scene.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/handlers/handler_table.h"

namespace vm::testing {

using design::kDesign;
using design::Kind;

// Both vectors are indexed by ControlId and have one entry per row of the design. Radio buttons
// all start unchecked.
FakeScene::FakeScene() : visible_(kDesign.size()), checked_(kDesign.size(), false)
{
    for (std::size_t i = 0; i < kDesign.size(); ++i)
        visible_[i] = kDesign[i].visibleAtStart;
}

// Logs the request even when the flag already had that value; changed then tells the two cases
// apart.
void FakeScene::setVisible(ControlId id, bool value, SceneEvent::Kind kind)
{
    const bool changed = visible_[id] != value;
    visible_[id] = value;
    events_.push_back({kind, id, value, changed});
}

void FakeScene::show(ControlId id) { setVisible(id, true, SceneEvent::Kind::Show); }
void FakeScene::hide(ControlId id) { setVisible(id, false, SceneEvent::Kind::Hide); }

// A handler's question is part of the log, which is why a const method writes to events_. Tests
// that must not disturb the log use flag() instead.
bool FakeScene::isVisible(ControlId id) const
{
    events_.push_back({SceneEvent::Kind::Read, id, visible_[id]});
    return visible_[id];
}

// Logs the request, then acts only on a real change. Unchecking stops after writing the flag,
// while checking also clears the siblings and runs the control's click handler.
void FakeScene::setChecked(ControlId id, bool value)
{
    if (kDesign[id].kind != Kind::Radio) {
        ADD_FAILURE() << "setChecked on " << nameOf(id) << ", which is no radio button";
        return;
    }
    const bool changed = checked_[id] != value;
    events_.push_back({SceneEvent::Kind::SetChecked, id, value, changed});
    // Without this return, checking a button that is already checked would run its handler again,
    // and a handler that checks its own button would recurse without end.
    if (!changed)
        return;
    checked_[id] = value;
    if (!value)
        return;
    // Becoming checked unchecks the siblings (no handlers), then runs its own.
    for (std::size_t other = 0; other < kDesign.size(); ++other)
        if (static_cast<ControlId>(other) != id && kDesign[other].kind == Kind::Radio &&
            kDesign[other].parent == kDesign[id].parent)
            checked_[other] = false;
    runHandlerOf(id);
}

// The box is recorded first, then its script is chosen: the oldest queued one, else the
// answerer's, else the default answer for the button set.
MessageAnswer FakeScene::messageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons)
{
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back({text, caption, buttons});
    events_.push_back({SceneEvent::Kind::MessageBox, -1, false, false, index});

    BoxScript script;
    script.answer = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!scripts_.empty()) {
        // Taken off the queue before whileOpen runs, so a box opened by a nested click gets the
        // next script and not this one again.
        script = std::move(scripts_.front());
        scripts_.pop_front();
    } else if (answerer_) {
        script = answerer_(boxes_.back());
    }
    // Counts nesting: a box opened from this one's whileOpen sees openBoxes() at 2.
    ++openBoxes_;
    if (script.whileOpen)
        script.whileOpen(*this);
    --openBoxes_;
    return script.answer;
}

void FakeScene::close()
{
    ++closeRequests_;
    events_.push_back({SceneEvent::Kind::Close});
}

// Requires the control and each of its ancestors below the window to be visible. The window's own
// flag is not consulted.
bool FakeScene::onScreen(ControlId id) const
{
    for (ControlId c = id; c != design::kWindow; c = kDesign[c].parent)
        if (!visible_[c])
            return false;
    return true;
}

void FakeScene::runHandlerOf(ControlId id)
{
    const scene::Handler handler = app::handlerFor(kDesign[id].clickHandler);
    if (handler == nullptr) {
        ADD_FAILURE() << nameOf(id) << " has no click handler";
        return;
    }
    // Logged before the call, so that the handler's own events follow its "run" entry.
    events_.push_back({SceneEvent::Kind::Run, id});
    handler(*this);
}

void FakeScene::click(std::string_view name)
{
    const ControlId id = design::findControl(name);
    if (id < 0) {
        ADD_FAILURE() << "no control named " << name;
        return;
    }
    if (!onScreen(id)) {
        ADD_FAILURE() << "the user cannot click " << name << ": it is not on screen";
        return;
    }
    // A radio button goes through setChecked(), so clicking one that is already checked logs
    // "check" without a "run".
    if (kDesign[id].kind == Kind::Radio)
        setChecked(id, true);
    else
        runHandlerOf(id);
}

void FakeScene::answerUnscriptedBoxes(std::function<BoxScript(const BoxCall&)> answerer)
{
    answerer_ = std::move(answerer);
}

void FakeScene::scriptNextBox(BoxScript script) { scripts_.push_back(std::move(script)); }

void FakeScene::scriptNextBox(MessageAnswer answer, std::function<void(FakeScene&)> whileOpen)
{
    scripts_.push_back({std::move(whileOpen), answer});
}

bool FakeScene::flag(std::string_view name) const
{
    const ControlId id = design::findControl(name);
    if (id < 0) {
        ADD_FAILURE() << "no control named " << name;
        return false;
    }
    return visible_[id];
}

bool FakeScene::checked(std::string_view name) const
{
    const ControlId id = design::findControl(name);
    if (id < 0) {
        ADD_FAILURE() << "no control named " << name;
        return false;
    }
    return checked_[id];
}

// Events hold indexes into boxes_, so the two are emptied together. Queued scripts, the answerer
// and the close counter stay.
void FakeScene::clearLog()
{
    events_.clear();
    boxes_.clear();
}

namespace {

// "verb name"; built by appending, which also keeps g++ 12's -Wrestrict quiet
// about operator+ on temporaries.
std::string phrase(std::string_view verb, std::string_view object)
{
    std::string out(verb);
    out += ' ';
    out += object;
    return out;
}

}  // namespace

std::vector<std::string> FakeScene::requests() const
{
    std::vector<std::string> out;
    for (const SceneEvent& e : events_)
        if (e.kind == SceneEvent::Kind::Show || e.kind == SceneEvent::Kind::Hide)
            out.push_back(phrase(e.kind == SceneEvent::Kind::Show ? "show" : "hide", nameOf(e.control)));
    return out;
}

std::vector<std::string> FakeScene::describedEvents() const
{
    std::vector<std::string> out;
    for (const SceneEvent& e : events_) {
        switch (e.kind) {
        case SceneEvent::Kind::Show: out.push_back(phrase("show", nameOf(e.control))); break;
        case SceneEvent::Kind::Hide: out.push_back(phrase("hide", nameOf(e.control))); break;
        case SceneEvent::Kind::Read: out.push_back(phrase("read", nameOf(e.control))); break;
        case SceneEvent::Kind::SetChecked:
            out.push_back(phrase(e.value ? "check" : "uncheck", nameOf(e.control)));
            break;
        case SceneEvent::Kind::MessageBox: out.push_back(phrase("box", utf8(boxes_[e.box].caption))); break;
        case SceneEvent::Kind::Close: out.push_back("close"); break;
        case SceneEvent::Kind::Run: out.push_back(phrase("run", nameOf(e.control))); break;
        }
    }
    return out;
}

// An id outside the design becomes text such as "#-1", so a failure message can still be built
// from a bad id.
std::string nameOf(ControlId id)
{
    if (id < 0 || id >= design::kControlCount)
        return std::string("#").append(std::to_string(id));
    return std::string(kDesign[id].name);
}

std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a surrogate pair into one code point and steps over its second unit: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+4E3B becomes E4 B8 BB.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace vm::testing
