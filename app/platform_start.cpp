/*
 * Swaps Qt's message handler for as long as a PlatformStart lives. Messages that are not fatal
 * queue up in a list, a fatal one ends the process with a line worked out from the environment,
 * and the destructor puts the former handler back and replays the queue in order. The handler is a
 * plain function, so it shares its state with the object through file-level variables, which serve
 * one PlatformStart at a time.
 */
#include "app/platform_start.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vm::app {

namespace {

QtMessageHandler previous = nullptr;
struct Held {
    QtMsgType type;
    const char* category;  // Qt's categories have static names
    QString message;
};
std::vector<Held>* held = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        held->push_back({type, context.category, message});
        return;
    }
    // Other threads (the pictures decoding) are running: end at once,
    // without running the destructors of what they use.
    std::fprintf(stderr, "vellmoor-archive: %s\n", missingWindowSystem().toLocal8Bit().constData());
    // _Exit need not flush stdio buffers, so the line is pushed out first.
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

QString missingWindowSystem()
{
    // Only the part before the first colon names the platform: "wayland:x" counts as wayland.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u':', 0, 0);
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!platform.isEmpty() && platform != u"xcb" && platform != u"wayland")
        return QStringLiteral("cannot start on the window system \"%1\" named by QT_QPA_PLATFORM").arg(platform);
    // With no platform named, Wayland is reported only if DISPLAY is empty and WAYLAND_DISPLAY is
    // set; when both are set, the X display is the one named.
    if (platform == u"wayland" || (platform.isEmpty() && x11.isEmpty() && !wayland.isEmpty()))
        return wayland.isEmpty() ? QStringLiteral("no Wayland display: WAYLAND_DISPLAY is not set")
                                 : QStringLiteral("cannot open the Wayland display \"%1\"").arg(wayland);
    if (x11.isEmpty())
        return wayland.isEmpty() ? QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set")
                                 : QStringLiteral("no X display: DISPLAY is not set");
    return QStringLiteral("cannot open the display \"%1\"").arg(x11);
}

PlatformStart::PlatformStart()
{
    // The list has to exist before the handler is installed, as holdOrEnd writes to it without a
    // check.
    held = new std::vector<Held>;
    previous = qInstallMessageHandler(holdOrEnd);
}

PlatformStart::~PlatformStart()
{
    // The former handler returns first, so nothing logged during the replay is added to the list
    // being walked.
    qInstallMessageHandler(previous);
    for (const Held& m : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category);
        if (previous)
            previous(m.type, context, m.message);
        else
            qt_message_output(m.type, context, m.message);
    }
    delete held;
    held = nullptr;
}

}  // namespace vm::app
