// icon-sizes: makes the desktop icons from the program's own icon.
//
//   icon-sizes ICON OUT_DIR NAME SIZE...
//
// Reads ICON (the 256-pixel application icon the forge writes) and writes
// OUT_DIR/<SIZE>x<SIZE>/NAME.png for each SIZE, the layout of the hicolor
// theme's "apps" folders. Exit status 0 on success, 1 with a message on
// standard error when the icon cannot be read or a PNG cannot be written,
// 2 on bad usage.
//
// Scaling down averages the exact area each output pixel covers (a box
// filter with fractional edges), in linear light with premultiplied alpha,
// so thin bright rims keep their weight and transparent pixels lend no
// colour. The small sizes then get a light unsharp mask in display space,
// which brings back the edges the averaging softened.

#include <QDir>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forge/offscreen/offscreen_app.h"

namespace {

// Four planes of premultiplied colour and alpha, all in [0, 1].
struct Planes {
    int width = 0;
    int height = 0;
    std::vector<float> r, g, b, a;

    Planes(int w, int h) : width(w), height(h), r(std::size_t(w) * h), g(r.size()), b(r.size()), a(r.size()) {}
    std::array<std::vector<float>*, 4> all() { return {&r, &g, &b, &a}; }
};

float srgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float linearToSrgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f; }

Planes toLinearPremultiplied(const QImage& straight)
{
    std::array<float, 256> linear{};
    for (int i = 0; i < 256; ++i)
        linear[i] = srgbToLinear(i / 255.0f);
    Planes p(straight.width(), straight.height());
    for (int y = 0; y < p.height; ++y) {
        const uchar* row = straight.constScanLine(y);
        for (int x = 0; x < p.width; ++x) {
            const std::size_t i = std::size_t(y) * p.width + x;
            const float alpha = row[4 * x + 3] / 255.0f;
            p.r[i] = linear[row[4 * x]] * alpha;
            p.g[i] = linear[row[4 * x + 1]] * alpha;
            p.b[i] = linear[row[4 * x + 2]] * alpha;
            p.a[i] = alpha;
        }
    }
    return p;
}

// The share of source pixels [0, from) that each of `to` output pixels
// covers: for output i, the weights of the source pixels under
// [i * from / to, (i + 1) * from / to), summing to one.
struct Tap {
    int source;
    float weight;
};
std::vector<std::vector<Tap>> areaTaps(int from, int to)
{
    const double scale = double(from) / to;
    std::vector<std::vector<Tap>> taps(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * scale;
        const double end = (i + 1) * scale;
        for (int j = int(std::floor(start)); j < std::min(from, int(std::ceil(end))); ++j) {
            const double covered = std::min<double>(end, j + 1) - std::max<double>(start, j);
            if (covered > 1e-9)
                taps[i].push_back({j, float(covered / scale)});
        }
    }
    return taps;
}

Planes areaScale(Planes& in, int side)
{
    const auto columns = areaTaps(in.width, side);
    const auto rows = areaTaps(in.height, side);
    Planes across(side, in.height);
    Planes out(side, side);
    const auto src = in.all();
    const auto mid = across.all();
    const auto dst = out.all();
    for (std::size_t c = 0; c < 4; ++c) {
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < side; ++x) {
                float sum = 0;
                for (const Tap& t : columns[x])
                    sum += (*src[c])[std::size_t(y) * in.width + t.source] * t.weight;
                (*mid[c])[std::size_t(y) * side + x] = sum;
            }
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                float sum = 0;
                for (const Tap& t : rows[y])
                    sum += (*mid[c])[std::size_t(t.source) * side + x] * t.weight;
                (*dst[c])[std::size_t(y) * side + x] = sum;
            }
    }
    return out;
}

// Premultiplied display-space planes from premultiplied linear ones.
void toDisplaySpace(Planes& p)
{
    for (std::size_t i = 0; i < p.a.size(); ++i) {
        const float alpha = p.a[i];
        for (std::vector<float>* c : {&p.r, &p.g, &p.b})
            (*c)[i] = alpha > 0 ? linearToSrgb(std::clamp((*c)[i] / alpha, 0.0f, 1.0f)) * alpha : 0;
    }
}

// Unsharp mask with a 3 x 3 binomial blur, edges clamped. Colour stays
// within its alpha so the result is a valid premultiplied image.
void sharpen(Planes& p, float amount)
{
    if (amount <= 0)
        return;
    const int w = p.width;
    const int h = p.height;
    auto at = [w, h](const std::vector<float>& v, int x, int y) {
        return v[std::size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
    };
    for (std::vector<float>* plane : p.all()) {
        const std::vector<float> v = *plane;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float blur = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        blur += at(v, x + dx, y + dy) * float((2 - std::abs(dx)) * (2 - std::abs(dy)));
                blur /= 16;
                const float here = v[std::size_t(y) * w + x];
                (*plane)[std::size_t(y) * w + x] = here + amount * (here - blur);
            }
    }
    for (std::size_t i = 0; i < p.a.size(); ++i) {
        p.a[i] = std::clamp(p.a[i], 0.0f, 1.0f);
        for (std::vector<float>* c : {&p.r, &p.g, &p.b})
            (*c)[i] = std::clamp((*c)[i], 0.0f, p.a[i]);
    }
}

QImage toImage(const Planes& p)
{
    QImage image(p.width, p.height, QImage::Format_RGBA8888);
    auto byte = [](float v) { return uchar(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < p.height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < p.width; ++x) {
            const std::size_t i = std::size_t(y) * p.width + x;
            const float alpha = p.a[i];
            const float keep = alpha > 0 ? 1 / alpha : 0;
            row[4 * x] = byte(p.r[i] * keep);
            row[4 * x + 1] = byte(p.g[i] * keep);
            row[4 * x + 2] = byte(p.b[i] * keep);
            row[4 * x + 3] = byte(alpha);
        }
    }
    return image;
}

// Smaller icons lose more edge to averaging, so they get more back.
float sharpening(int side)
{
    if (side <= 32)
        return side <= 24 ? 0.8f : 0.45f;
    if (side <= 64)
        return 0.3f;
    return 0.15f;
}

QImage scaledIcon(const QImage& straight, int side)
{
    if (side == straight.width() && side == straight.height())
        return straight;
    Planes linear = toLinearPremultiplied(straight);
    Planes small = areaScale(linear, side);
    toDisplaySpace(small);
    sharpen(small, sharpening(side));
    return toImage(small);
}

int usage()
{
    std::fputs("usage: icon-sizes ICON OUT_DIR NAME SIZE...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return usage();
    std::vector<int> sides;
    for (int i = 4; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side < 1 || side > 1024)
            return usage();
        sides.push_back(side);
    }

    // Image plugins need an application object.
    const vm::forge::OffscreenApp app(argv);

    const QString iconPath = QString::fromLocal8Bit(argv[1]);
    const QImage icon = QImage(iconPath).convertToFormat(QImage::Format_RGBA8888);
    if (icon.isNull()) {
        std::fprintf(stderr, "icon-sizes: cannot read the icon %s\n", argv[1]);
        return 1;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (const int side : sides) {
        const QString folder = QStringLiteral("%1x%1").arg(side);
        const QString path = outDir.filePath(folder + u'/' + name + QStringLiteral(".png"));
        if (!outDir.mkpath(folder) || !scaledIcon(icon, side).save(path, "PNG")) {
            std::fprintf(stderr, "icon-sizes: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
