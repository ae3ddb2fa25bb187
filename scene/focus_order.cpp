/*
 * Picks the control that gets the keyboard focus next by searching the tab-order table for one
 * that passes a test. Tab wants a tab stop, the arrow keys a control with the same parent, and
 * both want canTakeFocus to hold; activation is a forward Tab from no control. Nothing is kept
 * between calls: the caller passes the flags in and moves the focus itself.
 */
#include "scene/focus_order.h"

namespace vm::scene {

namespace {

constexpr int positionOf(ControlId id)
{
    for (int i = 0; i < kWindowedCount; ++i)
        if (kTabOrder[i] == id)
            return i;
    return -1;
}

// Walks the tab order from `start` (exclusive) in one direction, wrapping,
// and ends on `start` itself; returns the first control `accept` takes.
template <typename Accept>
std::optional<ControlId> walk(int start, bool forward, Accept accept)
{
    // Adding the count less one equals stepping back by one modulo the count, and keeps the index
    // from going negative: with 5 controls, back from 0 gives (0 + 4) % 5 = 4.
    const int step = forward ? 1 : kWindowedCount - 1;
    // The last round lands on the start, so a lone qualifying control is its own target.
    for (int k = 1; k <= kWindowedCount; ++k) {
        const ControlId id = kTabOrder[(start + k * step) % kWindowedCount];
        if (accept(id))
            return id;
    }
    return std::nullopt;
}

}  // namespace

const std::array<ControlId, kWindowedCount>& tabOrder() { return kTabOrder; }

bool canTakeFocus(ControlId id, const FocusFlags& flags)
{
    // Stops before kWindow, so the window's own flags are not read.
    for (ControlId c = id; c != kWindow; c = kDesign[c].parent)
        if (kDesign[c].kind == Kind::Image || !flags.visible[c] || !kDesign[c].enabled)
            return false;
    return true;
}

bool isTabStop(ControlId id, const FocusFlags& flags)
{
    switch (kDesign[id].kind) {
    case Kind::BitBtn: return true;
    case Kind::Radio: return flags.checked[id];
    case Kind::Panel:
    case Kind::Image: return false;
    }
    return false;
}

std::optional<ControlId> tabTarget(std::optional<ControlId> current, bool forward, const FocusFlags& flags)
{
    auto accept = [&](ControlId id) { return isTabStop(id, flags) && canTakeFocus(id, flags); };
    if (!current) {
        // From no control: the first (or last) qualifying one of the order.
        for (int k = 0; k < kWindowedCount; ++k) {
            const ControlId id = kTabOrder[forward ? k : kWindowedCount - 1 - k];
            if (accept(id))
                return id;
        }
        return std::nullopt;
    }
    const int start = positionOf(*current);
    // From -1, a backward walk would begin at the count less two and try the last control too
    // late.
    if (start < 0)
        return tabTarget(std::nullopt, forward, flags);
    return walk(start, forward, accept);
}

std::optional<ControlId> arrowTarget(ControlId current, bool forward, const FocusFlags& flags)
{
    const int start = positionOf(current);
    if (start < 0)
        return std::nullopt;
    const ControlId parent = kDesign[current].parent;
    return walk(start, forward, [&](ControlId id) { return kDesign[id].parent == parent && canTakeFocus(id, flags); });
}

std::optional<ControlId> activationTarget(const FocusFlags& flags) { return tabTarget(std::nullopt, true, flags); }

}  // namespace vm::scene
