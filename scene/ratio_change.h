#pragma once
// The event that tells a widget its device pixel ratio may have changed: on
// Qt 6.6 and later the public one, sent for a move to a screen of another
// ratio and for a new ratio on the same screen (a fractional scale set on a
// Wayland output); before 6.6 Qt says only that the screen changed.

#include <QEvent>
#include <QtGlobal>

namespace vm::scene {

inline bool isRatioChange(const QEvent& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return event.type() == QEvent::DevicePixelRatioChange;
#else
    return event.type() == QEvent::ScreenChangeInternal;
#endif
}

}  // namespace vm::scene
