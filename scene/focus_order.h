#pragma once
// Where the keyboard focus goes, worked out from the design table and the
// scene's flags alone (no widgets), so every rule can be checked by table.
//
// Tab order: the window's windowed children by their tab-order numbers, each
// followed directly by its own children by theirs. A control can take the
// focus while it and every parent up to the window are visible and enabled;
// being covered does not matter. Bitmap buttons are tab stops, the panel
// never is, a radio button only while it is checked.

#include <array>
#include <optional>

#include "scene/scene_ops.h"

namespace vm::scene {

// The flags the focus rules read: visibility and, for radio buttons, checked.
struct FocusFlags {
    std::array<bool, kControlCount> visible{};
    std::array<bool, kControlCount> checked{};
};

// Every windowed control, in tab order.
const std::array<ControlId, kWindowedCount>& tabOrder();

bool canTakeFocus(ControlId id, const FocusFlags& flags);
bool isTabStop(ControlId id, const FocusFlags& flags);

// Tab (forward) or Shift+Tab from `current`: the next tab stop that can take
// the focus, wrapping around; from no control, the first or the last one.
// nullopt when no control qualifies.
std::optional<ControlId> tabTarget(std::optional<ControlId> current, bool forward, const FocusFlags& flags);

// The arrow keys: the next (Right, Down) or previous (Left, Up) control of
// the same parent that can take the focus, tab stop or not, wrapping around.
std::optional<ControlId> arrowTarget(ControlId current, bool forward, const FocusFlags& flags);

// Where the focus goes when the window becomes active with none focused.
std::optional<ControlId> activationTarget(const FocusFlags& flags);

}  // namespace vm::scene
