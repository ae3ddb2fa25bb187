// The program's start scene composed directly by the picture rules, with no
// widget in between: the white window, then every image control of the
// window that is visible at start, in creation order, each clipped to its
// rectangle. Prints "x y rrggbb composed" for points on a grid that no
// windowed control covers, for the end-to-end tests to compare with a
// screenshot of the real program.
//
//   composed-start-scene                          at 1x, from the payloads built in
//   composed-start-scene SCALE PAYLOAD_DIR OUT.ppm
//
// The second form composes the scene as a window at device pixel ratio
// SCALE (above 1) shows it: from the double-size payloads in PAYLOAD_DIR/2x,
// each control's rectangle on the device grid (every edge at e * SCALE
// rounded, halves up, as Qt places widgets), its double drawn one to one
// where it has that size and resampled to it elsewhere, blended per device
// pixel. It prints two device pixels per grid point (the first and the last
// of the logical pixel's device pixels) and writes the whole scene to
// OUT.ppm.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/embedded/asset_store.h"
#include "assets/picture/picture.h"
#include "design/design_table.h"

namespace {

using namespace vm;

constexpr int kWidth = 1024, kHeight = 647, kStep = 23;

// A logical edge's device pixel at `scale`.
int onDevice(int logical, double scale) { return static_cast<int>(std::floor(logical * scale + 0.5)); }

// Where the pictures come from: the program's own payloads at 1x, the files
// the forge wrote for the double-size set above 1.
struct PayloadSource {
    double scale = 1;
    std::string doubleDir;

    std::vector<std::uint8_t> payload(const std::string& key) const
    {
        if (scale == 1) {
            const auto bytes = assets::embeddedPayload(key);
            return {bytes.begin(), bytes.end()};
        }
        std::ifstream in(doubleDir + "/" + key, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

bool writePpm(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * width + x];
            row[3 * x] = (p >> 16) & 255;
            row[3 * x + 1] = (p >> 8) & 255;
            row[3 * x + 2] = p & 255;
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    PayloadSource source;
    std::string imagePath;
    if (argc == 4 && std::atof(argv[1]) > 1) {
        source = {std::atof(argv[1]), std::string(argv[2]) + "/2x"};
        imagePath = argv[3];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [SCALE PAYLOAD_DIR OUT.ppm]\n", argv[0]);
        return 2;
    }
    const double scale = source.scale;
    const int width = onDevice(kWidth, scale), height = onDevice(kHeight, scale);
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0xffffffffu);
    Surface surface{pixels.data(), width, height, width};
    std::vector<Rect> windowed;
    for (const auto& d : design::kDesign) {
        if (d.parent != design::kWindow || !d.visibleAtStart)
            continue;
        const Rect r{d.left, d.top, d.width, d.height};
        if (d.kind != design::Kind::Image) {
            windowed.push_back(r);
            continue;
        }
        const std::string key = std::string(d.name) + ".Picture";
        const auto payload = source.payload(key);
        if (payload.empty()) {
            std::fprintf(stderr, "%s: no payload at scale %g\n", key.c_str(), scale);
            return 1;
        }
        auto picture = assets::Picture::fromPayload(payload);
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), picture.error().message.c_str());
            return 1;
        }
        assets::Picture drawn = std::move(picture).value();
        if (scale != 1) {
            // The double-size set is the 1x set at twice the width and height.
            const auto single = assets::Picture::fromPayload(assets::embeddedPayload(key));
            const int w = single ? single.value().width() : -1, h = single ? single.value().height() : -1;
            if (drawn.width() != 2 * w || drawn.height() != 2 * h) {
                std::fprintf(stderr, "%s: %dx%d, not %dx%d\n", key.c_str(), drawn.width(), drawn.height(), 2 * w,
                             2 * h);
                return 1;
            }
            const int coveredW = onDevice(r.x + w, scale) - onDevice(r.x, scale);
            const int coveredH = onDevice(r.y + h, scale) - onDevice(r.y, scale);
            if (coveredW != drawn.width() || coveredH != drawn.height())
                drawn = drawn.resampled(coveredW, coveredH);
        }
        const int left = onDevice(r.x, scale), top = onDevice(r.y, scale);
        const Rect device{left, top, onDevice(r.x + r.w, scale) - left, onDevice(r.y + r.h, scale) - top};
        if (auto error = drawn.draw(surface, device.intersected(surface.bounds()), device.x, device.y)) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), error->message.c_str());
            return 1;
        }
    }
    for (int y = 1; y < kHeight; y += kStep)
        for (int x = 1; x < kWidth; x += kStep) {
            bool covered = false;
            for (const Rect& r : windowed)
                covered |= x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            if (covered)
                continue;
            const auto print = [&](int dx, int dy) {
                std::printf("%d %d %06x composed\n", dx, dy, pixels[std::size_t(dy) * width + dx] & 0xffffffu);
            };
            print(onDevice(x, scale), onDevice(y, scale));
            if (scale > 1)
                print(onDevice(x + 1, scale) - 1, onDevice(y + 1, scale) - 1);
        }
    if (!imagePath.empty() && !writePpm(imagePath, pixels, width, height)) {
        std::fprintf(stderr, "cannot write %s\n", imagePath.c_str());
        return 1;
    }
    return 0;
}
