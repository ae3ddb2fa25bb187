#pragma once
// How the desktop knows the program: the id under which its menu entry, icon
// and metadata are installed, and the application name its window carries
// as its WM_CLASS (the entry's StartupWMClass). The install rules in
// packaging/ use the same two strings.

namespace vm::app {

inline constexpr char kDesktopId[] = "io.github.orrinvale.VellmoorArchive";
inline constexpr char kApplicationName[] = "vellmoor-archive";

}  // namespace vm::app
