// One start of the program (or of an empty Qt window of the same size) up to
// its first painted frame. Prints the wall-clock time of that moment and the
// process's peak and current memory, for startup.sh to set beside the time
// it launched the process:
//   startup-probe archive|empty
//   -> first_paint_ns=<CLOCK_REALTIME ns> vmhwm_kb=<n> vmrss_kb=<n> held_kb=<n>

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "app/archive.h"
#include "app/handlers/handler_table.h"
#include "app/main_window.h"
#include "app/archive_application.h"
#include "design/catalogue.h"
#include "assets/embedded/asset_store.h"

namespace {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// Reports once the widget's first paint has finished, then ends the loop.
class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter(QWidget& w, long heldKb) : held_(heldKb) { w.installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            o->removeEventFilter(this);
            QTimer::singleShot(0, [held = held_] {  // after the paint and its flush
                std::printf("first_paint_ns=%lld vmhwm_kb=%ld vmrss_kb=%ld held_kb=%ld\n", nowNs(),
                            statusKb("VmHWM:"), statusKb("VmRSS:"), held);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    long held_;
    bool seen_ = false;
};

// What the pictures hold from the start by the picture rules: PNG colour and
// alpha (4 bytes a pixel), BMP pictures and glyphs (3 bytes a pixel), and the
// JPEG streams (their rasters come only at their first paint).
long heldPictureKb()
{
    long bytes = 0;
    for (const auto& a : vm::design::kCatalogue) {
        switch (a.format) {
        case vm::design::Format::Png: bytes += 4L * a.width * a.height; break;
        case vm::design::Format::Bmp:
        case vm::design::Format::Glyph: bytes += 3L * a.width * a.height; break;
        case vm::design::Format::Jpeg: {
            const auto p = vm::assets::embeddedPayload(a.key);
            bytes += p.size() > 15 ? static_cast<long>(p.size() - 15) : 0;  // less tag and length
            break;
        }
        }
    }
    return bytes / 1024;
}

struct NoBoxes final : vm::app::MessageBoxPresenter {
    vm::scene::MessageAnswer ask(const std::u16string&, const std::u16string&, vm::scene::MessageButtons) override
    {
        return vm::scene::MessageAnswer::Cancelled;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Phases to stderr: main entered, application made, configured, window
    // and scene made and shown.
    std::fprintf(stderr, "main_ns=%lld\n", nowNs());
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    int qtArgc = 1;
    vm::app::ErrorBox errors;
    vm::app::ArchiveApplication app(qtArgc, argv, errors);
    std::fprintf(stderr, "application_ns=%lld rss_kb=%ld\n", nowNs(), statusKb("VmRSS:"));
    if (empty) {
        QWidget w;
        w.resize(1024, 647);
        FirstPaintReporter reporter(w, 0);
        w.show();
        return QApplication::exec();
    }
    if (auto error = vm::app::configureApplication(vm::assets::embeddedIcon())) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 1;
    }
    std::fprintf(stderr, "configured_ns=%lld rss_kb=%ld\n", nowNs(), statusKb("VmRSS:"));
    NoBoxes boxes;
    std::unique_ptr<FirstPaintReporter> reporter;
    vm::app::ArchiveConfig config;
    config.payloads = vm::assets::embeddedPayload;
    config.handlers = vm::app::handlerFor;
    config.boxes = &boxes;
    config.errors = &errors;
    config.shown = [&](vm::app::MainWindow& w, vm::scene::Scene&) {
        std::fprintf(stderr, "shown_ns=%lld rss_kb=%ld\n", nowNs(), statusKb("VmRSS:"));
        reporter = std::make_unique<FirstPaintReporter>(w, heldPictureKb());
    };
    return vm::app::runArchive(config);
}
