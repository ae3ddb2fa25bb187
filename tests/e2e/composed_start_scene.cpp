// The program's start scene composed directly by the picture rules, with no
// widget in between: the white window, then every image control of the
// window that is visible at start, in creation order, each clipped to its
// rectangle. Prints "x y rrggbb composed" for points on a grid that no
// windowed control covers, for the end-to-end test to compare with a
// screenshot of the real program.

#include <cstdio>
#include <string>
#include <vector>

#include "assets/embedded/asset_store.h"
#include "assets/picture/picture.h"
#include "design/design_table.h"

int main()
{
    using namespace vm;
    constexpr int kWidth = 1024, kHeight = 647, kStep = 23;
    std::vector<std::uint32_t> pixels(kWidth * kHeight, 0xffffffffu);
    Surface surface{pixels.data(), kWidth, kHeight, kWidth};
    std::vector<Rect> windowed;
    for (const auto& d : design::kDesign) {
        if (d.parent != design::kWindow || !d.visibleAtStart)
            continue;
        const Rect r{d.left, d.top, d.width, d.height};
        if (d.kind != design::Kind::Image) {
            windowed.push_back(r);
            continue;
        }
        auto picture = assets::Picture::fromPayload(assets::embeddedPayload(std::string(d.name) + ".Picture"));
        if (!picture) {
            std::fprintf(stderr, "%s: %s\n", std::string(d.name).c_str(), picture.error().message.c_str());
            return 1;
        }
        if (auto error = picture.value().draw(surface, r.intersected(surface.bounds()), r.x, r.y)) {
            std::fprintf(stderr, "%s: %s\n", std::string(d.name).c_str(), error->message.c_str());
            return 1;
        }
    }
    for (int y = 1; y < kHeight; y += kStep)
        for (int x = 1; x < kWidth; x += kStep) {
            bool covered = false;
            for (const Rect& r : windowed)
                covered |= x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            if (!covered)
                std::printf("%d %d %06x composed\n", x, y, pixels[y * kWidth + x] & 0xffffffu);
        }
    return 0;
}
