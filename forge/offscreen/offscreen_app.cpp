#include "forge/offscreen/offscreen_app.h"

#include <QFile>

namespace vm::forge {

// The platform is offscreen whatever the environment asks for, and the
// glyphs are FreeType's defaults (stem darkening of CFF outlines, which the
// caption blend rule expects), so the output depends on the sources alone.
OffscreenApp::Environment::Environment(const QTemporaryDir& runtimeDir)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("FREETYPE_PROPERTIES");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
}

OffscreenApp::OffscreenApp(char** argv) : app_(argc_, argv) {}

}  // namespace vm::forge
