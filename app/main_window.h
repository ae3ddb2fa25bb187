#pragma once
// Form1, the main window: the caption, a 1024 x 647 client area placed by
// the window system, a sizing border with no caption-bar buttons and no
// system menu, white, the window font. It is the scene's top parent.

#include <functional>

#include "app/shell_texts.h"
#include "scene/parent_view.h"

namespace vm::app {

inline constexpr int kClientWidth = 1024;
inline constexpr int kClientHeight = 647;

class MainWindow final : public scene::ParentView {
public:
    // `close` runs when the window system asks the window to close.
    explicit MainWindow(std::function<void()> close);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> close_;
};

}  // namespace vm::app
