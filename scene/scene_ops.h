#pragma once
// What a click handler may do: show, hide, read visibility, set checked, ask
// the user through the ownerless message box, and close the main window.
// The real window implements it; tests implement it with a recorder.

#include <string>

#include "design/design_table.h"

namespace vm::scene {

// The scene addresses controls by their row of the window design.
using design::captionOf;
using design::ControlDesign;
using design::ControlId;
using design::controlId;
using design::findControl;
using design::kControlCount;
using design::kDesign;
using design::Kind;
using design::kTabOrder;
using design::kWindow;
using design::kWindowedCount;
using design::PictureProp;
using design::Role;

// Button sets of the message box, with the values the handlers pass.
enum class MessageButtons : int { Ok = 0, YesNo = 4 };

// Answers of the message box.
enum class MessageAnswer : int { Cancelled = 0, Ok = 1, Yes = 6, No = 7 };

class SceneOps {
public:
    virtual ~SceneOps() = default;

    // Write the control's own visibility flag. Writing the value it already
    // has does nothing at all.
    virtual void show(ControlId id) = 0;
    virtual void hide(ControlId id) = 0;
    // The control's own flag, not whether it is on screen.
    virtual bool isVisible(ControlId id) const = 0;
    // Radio buttons only. true unchecks the siblings and runs the button's
    // click handler; false runs nothing; an unchanged value does nothing.
    virtual void setChecked(ControlId id, bool checked) = 0;

    // Ownerless box: returns when the user closed it; other clicks on the
    // main window run their handlers meanwhile. Text lines are joined by
    // "\r\n". Cancelled means the box went away without a button
    // (for example because the program is ending).
    virtual MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                                     MessageButtons buttons) = 0;

    // Post the quit request; the window stays until the run loop takes it.
    virtual void close() = 0;
};

// A click handler. Handlers keep no state: everything is in the scene.
using Handler = void (*)(SceneOps&);

}  // namespace vm::scene
