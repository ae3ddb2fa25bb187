// One start of the program (or of an empty Qt window of the same size) up to
// its first painted frame. Prints the wall-clock time of that moment, the CPU
// time spent by then (the main thread's and the whole process's: figures that
// other load on the machine moves less than the wall clock), and the
// process's peak and current memory, for startup.sh to set beside the time
// it launched the process:
//   startup-probe archive|empty|tour
//   -> first_paint_ns=<CLOCK_REALTIME ns> main_cpu_us=<n> cpu_us=<n>
//      vmhwm_kb=<n> vmrss_kb=<n> held_kb=<n>
// "tour" starts the archive, then shows every picture once (each portrait,
// poem and weapon design, one at a time, painted at once) and reports the
// memory after that, against what the pictures then hold.
// The display scale comes from the environment (QT_SCALE_FACTOR); above 1,
// what the pictures hold counts the set painted at twice the size too, when
// the program carries one.
// With VM_SMAPS_DIR set, it also copies /proc/self/smaps into that directory
// at each phase (application, configured, shown, painted, final), to see
// which mappings the memory lies in.

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include "app/archive.h"
#include "app/handlers/handler_table.h"
#include "app/main_window.h"
#include "app/archive_application.h"
#include "app/program.h"
#include "assets/embedded/asset_store.h"
#include "assets/picture/picture.h"
#include "design/catalogue.h"
#include "design/design_table.h"
#include "scene/parent_view.h"
#include "scene/scene.h"
#include "scene/start_doubles.h"

namespace {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Copies this process's smaps into $VM_SMAPS_DIR/<phase>, when set.
void dumpSmaps(const char* tag)
{
    if (const char* dir = std::getenv("VM_SMAPS_DIR")) {
        std::ifstream in("/proc/self/smaps");
        std::ofstream out(std::string(dir) + "/" + tag);
        out << in.rdbuf();
    }
}

// CPU time (user and system) of the calling thread or of the whole process,
// in microseconds.
long cpuUs(int who)
{
    rusage u{};
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000L + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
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
// `afterwards` runs between the first paint and the memory reading, given the
// widget's device pixel ratio; it returns what the pictures hold then, in kB.
class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter(QWidget& w, std::function<long(qreal)> afterwards) : afterwards_(std::move(afterwards))
    {
        w.installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            o->removeEventFilter(this);
            const qreal ratio = static_cast<QWidget*>(o)->devicePixelRatioF();
            QTimer::singleShot(0, [this, ratio] {  // after the paint and its flush
                const long long painted = nowNs();
                const long mainCpu = cpuUs(RUSAGE_THREAD);
                const long allCpu = cpuUs(RUSAGE_SELF);
                dumpSmaps("painted");
                const long held = afterwards_(ratio);
                dumpSmaps("final");
                std::printf("first_paint_ns=%lld main_cpu_us=%ld cpu_us=%ld vmhwm_kb=%ld vmrss_kb=%ld held_kb=%ld\n",
                            painted, mainCpu, allCpu, statusKb("VmHWM:"), statusKb("VmRSS:"), held);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    std::function<long(qreal)> afterwards_;
    bool seen_ = false;
};

// Whether the control of a picture is on screen when the window first shows:
// those whose doubles the program begins before the window at a ratio above 1,
// the set its first paint there takes.
bool shownAtStart(const vm::design::AssetEntry& a)
{
    static const auto images = vm::scene::StartDoubles::shownImages();
    static const auto glyphs = vm::scene::StartDoubles::shownGlyphButtons();
    const auto id = vm::design::findControl(vm::design::controlNameOf(a));
    return std::find(images.begin(), images.end(), id) != images.end() ||
           std::find(glyphs.begin(), glyphs.end(), id) != glyphs.end();
}

// What one picture set holds by the picture rules, its pictures `scale` times
// the catalogue's size: PNG colour and alpha (4 bytes a pixel), BMP pictures
// and glyphs (3 bytes a pixel), and the JPEG streams; with `jpegRasters`,
// also the JPEG rasters that each first paint adds (one byte a pixel for
// greyscale, three for colour). Pictures the set lacks count nothing; with
// `shownOnly`, neither do those not on screen at start.
long heldPictureBytes(const vm::scene::PayloadSource& payloads, int scale, bool jpegRasters, bool shownOnly = false)
{
    long bytes = 0;
    for (const auto& a : vm::design::kCatalogue) {
        const auto p = payloads(a.key);
        if (p.empty() || (shownOnly && !shownAtStart(a)))
            continue;
        const long pixels = static_cast<long>(a.width) * scale * a.height * scale;
        switch (a.format) {
        case vm::design::Format::Png: bytes += 4 * pixels; break;
        case vm::design::Format::Bmp:
        case vm::design::Format::Glyph: bytes += 3 * pixels; break;
        case vm::design::Format::Jpeg: {
            bytes += p.size() > 15 ? static_cast<long>(p.size() - 15) : 0;  // less tag and length
            if (jpegRasters) {
                const auto picture = vm::assets::Picture::fromPayload(p);
                const long components = picture && picture.value().isGreyscale() ? 1 : 3;
                bytes += components * pixels;
            }
            break;
        }
        }
    }
    return bytes;
}

// The pictures painted at twice the size, read for ratios above 1.
const vm::scene::PayloadSource kDoublePayloads = vm::assets::embeddedDoublePayload;

// What the pictures hold at a device pixel ratio: the set made at start, and
// above 1 also the pictures painted at twice the size that the first paint
// reads (those on screen), or after a tour all of them.
long heldPictureKb(qreal ratio, bool jpegRasters)
{
    long bytes = heldPictureBytes(vm::assets::embeddedPayload, 1, jpegRasters);
    if (ratio > 1)
        bytes += heldPictureBytes(kDoublePayloads, 2, jpegRasters, !jpegRasters);
    return bytes / 1024;
}

struct NoBoxes final : vm::app::MessageBoxPresenter {
    vm::scene::MessageAnswer ask(const std::u16string&, const std::u16string&, vm::scene::MessageButtons) override
    {
        return vm::scene::MessageAnswer::Cancelled;
    }
};

// Shows every picture control once, one at a time, inside a shown panel when
// it lies in one, and paints the window at once so each picture is drawn.
void tour(vm::app::MainWindow& window, vm::scene::Scene& scene)
{
    using vm::design::kDesign;
    for (vm::scene::ControlId id = 0; id < static_cast<vm::scene::ControlId>(kDesign.size()); ++id) {
        const auto& d = kDesign[id];
        if (d.kind != vm::design::Kind::Image)
            continue;
        const bool parentShown = d.parent == vm::design::kWindow || scene.isVisible(d.parent);
        const bool shown = scene.isVisible(id);
        if (!parentShown)
            scene.show(d.parent);
        scene.show(id);
        window.repaint();
        if (!shown)
            scene.hide(id);
        if (!parentShown)
            scene.hide(d.parent);
    }
    window.repaint();
}

}  // namespace

int main(int argc, char** argv)
{
    // Phases to stderr: main entered, window's pictures decoded, application
    // made, doubles made (above ratio 1), configured, window and scene made
    // and shown.
    std::fprintf(stderr, "main_ns=%lld\n", nowNs());
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    const bool touring = argc > 1 && std::strcmp(argv[1], "tour") == 0;
    int qtArgc = 1;
    vm::app::keepFromLaunchingSessionBus();  // as the program does, for the empty window too
    const auto release = [] { vm::assets::releaseEmbeddedPages(); };
    // As the program does: the window's pictures and glyphs decode while Qt starts.
    std::optional<vm::scene::PictureBatch> pictures;
    // decoded_ns: when the last of the window's pictures and glyphs is made.
    if (!empty)
        pictures.emplace(
            vm::scene::Scene::imagePayloads(vm::assets::embeddedPayload), vm::assets::PayloadLifetime::Static,
            [release] {
                std::fprintf(stderr, "decoded_ns=%lld\n", nowNs());
                release();
            },
            vm::scene::Scene::glyphPayloads(vm::assets::embeddedPayload));
    vm::app::ErrorBox errors;
    vm::app::ArchiveApplication app(qtArgc, argv, errors);
    // As the program does: on a screen above ratio 1 the doubles shown at
    // start decode while the window is made. doubles_ns: when the last is made.
    const auto doubles =
        empty ? nullptr
              : vm::app::startDoublesForScreen(kDoublePayloads, vm::assets::PayloadLifetime::Static, [release] {
                    std::fprintf(stderr, "doubles_ns=%lld\n", nowNs());
                    release();
                });
    dumpSmaps("application");
    std::fprintf(stderr, "application_ns=%lld rss_kb=%ld\n", nowNs(), statusKb("VmRSS:"));
    if (empty) {
        QWidget w;
        w.resize(1024, 647);
        FirstPaintReporter reporter(w, [](qreal) { return 0L; });
        w.show();
        return QApplication::exec();
    }
    if (auto error = vm::app::configureApplication(vm::assets::embeddedIcon())) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 1;
    }
    dumpSmaps("configured");
    std::fprintf(stderr, "configured_ns=%lld rss_kb=%ld\n", nowNs(), statusKb("VmRSS:"));
    NoBoxes boxes;
    std::unique_ptr<FirstPaintReporter> reporter;
    vm::app::ArchiveConfig config;
    config.payloads = vm::assets::embeddedPayload;
    config.payloadLifetime = vm::assets::PayloadLifetime::Static;
    config.releasePayload = release;
    config.doublePayloads = kDoublePayloads;
    config.doubles = doubles.get();
    config.pictures = &*pictures;
    config.handlers = vm::app::handlerFor;
    config.boxes = &boxes;
    config.errors = &errors;
    config.shown = [&](vm::app::MainWindow& w, vm::scene::Scene& s) {
        dumpSmaps("shown");
        std::fprintf(stderr, "shown_ns=%lld rss_kb=%ld\n", nowNs(), statusKb("VmRSS:"));
        reporter = std::make_unique<FirstPaintReporter>(w, [&w, &s, touring](qreal ratio) {
            // Counted before the tour: reading the JPEG headers brings their
            // pages in, which the program's own reading would not.
            const long held = heldPictureKb(ratio, touring);
            vm::assets::releaseEmbeddedPages();
            if (touring)
                tour(w, s);
            return held;
        });
    };
    return vm::app::runArchive(config);
}
