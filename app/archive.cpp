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

namespace {

// The icon's pixels, handed to Qt without a copy and kept straight
// (unpremultiplied): X11 wants the window icon in exactly that form, so Qt
// then sends them as they are instead of premultiplying them here and
// dividing the alpha out again when the window is shown.
QPixmap iconPixmap(assets::IconImage icon)
{
    auto* pixels = new std::vector<std::uint32_t>(std::move(icon.pixels));
    const QImage image(
        reinterpret_cast<uchar*>(pixels->data()), icon.width, icon.height, static_cast<qsizetype>(icon.width) * 4,
        QImage::Format_ARGB32, [](void* owned) { delete static_cast<std::vector<std::uint32_t>*>(owned); }, pixels);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

}  // namespace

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
        QApplication::setWindowIcon(QIcon(iconPixmap(std::move(image).value())));
    }
    return std::nullopt;
}

int runArchive(const ArchiveConfig& config)
{
    Shell shell(*config.boxes, *config.errors);
    MainWindow window([&shell] { shell.close(); });
    // Its native window is made at once, still hidden: the X round trips and
    // the icon's transfer then overlap the pictures still decoding on the
    // other cores, which the scene waits for next.
    window.winId();
    config.boxes->anchorTo(&window);
    config.errors->anchorTo(&window);
    auto built = scene::Scene::build(
        window, config.payloads, config.handlers, shell,
        {config.payloadLifetime, config.releasePayload, config.pictures, config.doublePayloads, config.doubles});
    if (!built) {
        config.errors->showError(built.error());
        return 1;
    }
    scene::Scene& scene = *built.value();
    scene::KeyboardFocus keyboard(scene);
    scene::SceneAccessibility screenReader(scene, describeControl, describeOutcome);
    window.show();
    if (config.shown)
        config.shown(window, scene);
    return QApplication::exec();
}

}  // namespace vm::app
