// The program's start scene composed directly by the picture rules, with no
// widget in between: the white window, then every image control of the
// window that is visible at start, in creation order, each clipped to its
// rectangle. Prints "x y rrggbb composed" for points on a grid that no
// windowed control covers, for the end-to-end tests to compare with a
// screenshot of the real program.
//
//   composed-start-scene                      at 1x, from the payloads built in
//   composed-start-scene 2 PAYLOAD_DIR OUT.ppm
//
// The second form composes the scene as a window at device pixel ratio 2
// shows it: from the double-size payloads in PAYLOAD_DIR/2x, each placed at
// its control's rectangle times two and blended per device pixel. It prints
// two device pixels per grid point (its top-left and bottom-right pixel)
// and writes the whole scene to OUT.ppm.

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

// Where the pictures come from: the program's own payloads at 1x, the files
// the forge wrote for the double-size set at 2.
struct PayloadSource {
    int scale = 1;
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
    if (argc == 4 && std::string(argv[1]) == "2") {
        source = {2, std::string(argv[2]) + "/2x"};
        imagePath = argv[3];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [2 PAYLOAD_DIR OUT.ppm]\n", argv[0]);
        return 2;
    }
    const int scale = source.scale;
    const int width = kWidth * scale, height = kHeight * scale;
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
            std::fprintf(stderr, "%s: no payload at scale %d\n", key.c_str(), scale);
            return 1;
        }
        auto picture = assets::Picture::fromPayload(payload);
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", key.c_str(), picture.error().message.c_str());
            return 1;
        }
        if (scale != 1) {
            // The double-size set is the 1x set at twice the width and height.
            const auto single = assets::Picture::fromPayload(assets::embeddedPayload(key));
            const int w = single ? single.value().width() * scale : -1,
                      h = single ? single.value().height() * scale : -1;
            if (picture.value().width() != w || picture.value().height() != h) {
                std::fprintf(stderr, "%s: %dx%d, not %dx%d\n", key.c_str(), picture.value().width(),
                             picture.value().height(), w, h);
                return 1;
            }
        }
        const Rect device{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
        if (auto error = picture.value().draw(surface, device.intersected(surface.bounds()), device.x, device.y)) {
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
            print(x * scale, y * scale);
            if (scale > 1)
                print(x * scale + scale - 1, y * scale + scale - 1);
        }
    if (!imagePath.empty() && !writePpm(imagePath, pixels, width, height)) {
        std::fprintf(stderr, "cannot write %s\n", imagePath.c_str());
        return 1;
    }
    return 0;
}
