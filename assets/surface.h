#pragma once
// A drawing target: 32-bit pixels 0xffRRGGBB (the layout of QImage::Format_RGB32),
// rows `stride` pixels apart. Drawing code never writes outside `clip`.

#include <cstddef>
#include <cstdint>

namespace vm {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr Rect intersected(const Rect& o) const
    {
        const int l = x > o.x ? x : o.x;
        const int t = y > o.y ? y : o.y;
        const int r = (x + w) < (o.x + o.w) ? (x + w) : (o.x + o.w);
        const int b = (y + h) < (o.y + o.h) ? (y + h) : (o.y + o.h);
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Surface {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // in pixels

    std::uint32_t* row(int y) const { return pixels + y * stride; }
    Rect bounds() const { return {0, 0, width, height}; }
};

}  // namespace vm
