#pragma once
// The application shell around the scene: message boxes, errors, the
// pre-rendered captions, and Close, which posts the quit request so the run
// loop ends once the current handler has returned.

#include <QObject>

#include "app/caption_art.h"
#include "app/error_box.h"
#include "app/message_box.h"
#include "scene/scene.h"

namespace vm::app {

class Shell final : public scene::SceneHost {
public:
    Shell(MessageBoxPresenter& boxes, ErrorPresenter& errors) : boxes_(boxes), errors_(errors) {}

    // While the program is ending no new box is shown: the answer is Cancelled.
    MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                             MessageButtons buttons) override;
    void close() override;
    void reportError(const Error& error) override { errors_.showError(error); }
    // The caption art painted at build time, at scale 1 or 2; the button
    // resamples the nearer one for other ratios.
    assets::CoverageMask captionArt(std::string_view caption, int scale) const override
    {
        return app::captionArt(caption, scale);
    }

private:
    MessageBoxPresenter& boxes_;
    ErrorPresenter& errors_;
    bool ending_ = false;
    QObject context_;  // drops a posted quit request if the shell is gone first
};

}  // namespace vm::app
