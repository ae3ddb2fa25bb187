// Measures of a screenshot taken at a display scale above 1, which tell a
// picture drawn at the screen's own pixels from one drawn at 1x and
// enlarged. Images are binary PPM (P6, maxval 255), as ImageMagick writes
// them.
//
//   device-pixel-measures uniform-blocks IMAGE
//       "uniform-blocks P": the percentage of the 2x2 blocks, counted from
//       the top-left pixel, whose four pixels are equal. A 1x picture
//       doubled gives 100.
//   device-pixel-measures repeated-columns IMAGE
//       "repeated-columns N of M": how many columns equal the column to
//       their left. A 1x picture enlarged by 1.5 repeats every third one.
//   device-pixel-measures difference IMAGE REFERENCE
//       "mean-difference D at DX,DY": the mean absolute difference per
//       channel between IMAGE and the window of REFERENCE at DX,DY, for the
//       offset that fits best. REFERENCE is two pixels wider and higher than
//       IMAGE, so a placement rounded either way by one pixel still fits.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* at(int x, int y) const { return rgb.data() + (std::size_t(y) * width + x) * 3; }
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "device-pixel-measures: %s\n", message.c_str());
    std::exit(1);
}

Image readPpm(const char* path)
{
    std::FILE* in = std::fopen(path, "rb");
    if (!in)
        fail(std::string("cannot open ") + path);
    Image image;
    int maxval = 0;
    // The header ends with exactly one whitespace byte before the pixels.
    if (std::fscanf(in, "P6 %d %d %d", &image.width, &image.height, &maxval) != 3 || maxval != 255 ||
        image.width <= 0 || image.height <= 0 || image.width > 1 << 15 || image.height > 1 << 15 ||
        std::fgetc(in) == EOF)
        fail(std::string(path) + " is not an 8-bit binary PPM");
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    const bool complete = std::fread(image.rgb.data(), 1, image.rgb.size(), in) == image.rgb.size();
    std::fclose(in);
    if (!complete)
        fail(std::string(path) + " is truncated");
    return image;
}

bool samePixel(const unsigned char* a, const unsigned char* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

void uniformBlocks(const Image& image)
{
    long blocks = 0, uniform = 0;
    for (int y = 0; y + 1 < image.height; y += 2)
        for (int x = 0; x + 1 < image.width; x += 2) {
            const unsigned char* p = image.at(x, y);
            uniform += samePixel(p, image.at(x + 1, y)) && samePixel(p, image.at(x, y + 1)) &&
                       samePixel(p, image.at(x + 1, y + 1));
            ++blocks;
        }
    if (blocks == 0)
        fail("the image is smaller than one block");
    std::printf("uniform-blocks %.1f\n", 100.0 * double(uniform) / double(blocks));
}

void repeatedColumns(const Image& image)
{
    int repeated = 0;
    for (int x = 1; x < image.width; ++x) {
        bool same = true;
        for (int y = 0; y < image.height && same; ++y)
            same = samePixel(image.at(x, y), image.at(x - 1, y));
        repeated += same;
    }
    std::printf("repeated-columns %d of %d\n", repeated, image.width - 1);
}

void difference(const Image& image, const Image& reference)
{
    if (reference.width != image.width + 2 || reference.height != image.height + 2)
        fail("the reference must be two pixels wider and higher than the image");
    double best = 1e9;
    int bestX = 0, bestY = 0;
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx) {
            long sum = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    const unsigned char* a = image.at(x, y);
                    const unsigned char* b = reference.at(x + dx, y + dy);
                    for (int c = 0; c < 3; ++c)
                        sum += std::abs(int(a[c]) - int(b[c]));
                }
            const double mean = double(sum) / (3.0 * image.width * image.height);
            if (mean < best) {
                best = mean;
                bestX = dx;
                bestY = dy;
            }
        }
    std::printf("mean-difference %.2f at %d,%d\n", best, bestX - 1, bestY - 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "uniform-blocks" && argc == 3)
        uniformBlocks(readPpm(argv[2]));
    else if (command == "repeated-columns" && argc == 3)
        repeatedColumns(readPpm(argv[2]));
    else if (command == "difference" && argc == 4)
        difference(readPpm(argv[2]), readPpm(argv[3]));
    else {
        std::fprintf(stderr, "usage: %s uniform-blocks IMAGE | repeated-columns IMAGE | difference IMAGE REFERENCE\n",
                     argv[0]);
        return 2;
    }
    return 0;
}
