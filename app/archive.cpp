#include "app/archive.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include "app/desktop_identity.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "app/screen_reader_texts.h"
#include "assets/picture/icon_decoder.h"
#include "scene/keyboard_focus.h"
#include "scene/scene_accessibility.h"

namespace vm::app {

std::optional<Error> configureApplication(std::span<const std::uint8_t> icon, const scene::PayloadRelease& release)
{
    // One style on every desktop, so faces and content areas are the same.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Only Close ends the program, never the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    // The window's WM_CLASS and the desktop entry it belongs to stay the
    // same whatever name the program was started under, so docks and
    // Wayland compositors match the window to its menu entry and icon.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    if (!icon.empty()) {
        // Our own reader, so no image-format plug-in is loaded at start.
        auto image = assets::decodeIcon(icon);
        if (!image)
            return Error{"the application icon MAINICON could not be read"};
        if (release)
            release();
        const assets::IconImage& i = image.value();
        const QImage view(reinterpret_cast<const uchar*>(i.pixels.data()), i.width, i.height,
                          static_cast<qsizetype>(i.width) * 4, QImage::Format_ARGB32);
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(view.copy())));
    }
    return std::nullopt;
}

int runArchive(const ArchiveConfig& config)
{
    Shell shell(*config.boxes, *config.errors);
    MainWindow window([&shell] { shell.close(); });
    config.boxes->anchorTo(&window);
    config.errors->anchorTo(&window);
    auto built = scene::Scene::build(window, config.payloads, config.handlers, shell, config.payloadLifetime,
                                       config.releasePayload, config.pictures);
    if (!built) {
        config.errors->showError(built.error());
        return 1;
    }
    scene::Scene& scene = *built.value();
    scene::KeyboardFocus keyboard(scene);
    scene::SceneAccessibility screenReader(scene, describeControl);
    window.show();
    if (config.shown)
        config.shown(window, scene);
    return QApplication::exec();
}

}  // namespace vm::app
