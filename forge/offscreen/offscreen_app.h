#pragma once
// The start every build-time tool shares: a QGuiApplication on the offscreen
// platform, so the tools paint, draw text and read images the same way on
// any build machine, with or without a display.

#include <QGuiApplication>
#include <QTemporaryDir>

namespace vm::forge {

class OffscreenApp {
public:
    // `argv` must outlive the application (main's argv does); only argv[0]
    // is passed on to Qt.
    explicit OffscreenApp(char** argv);

private:
    // Qt wants a runtime directory and the build machine often has none: a
    // private one, removed at exit, keeps every build log free of warnings.
    QTemporaryDir runtimeDir_;
    // Sets the environment Qt reads when it starts, so it comes before app_.
    struct Environment {
        explicit Environment(const QTemporaryDir& runtimeDir);
    } environment_{runtimeDir_};
    int argc_ = 1;
    QGuiApplication app_;
};

}  // namespace vm::forge
