/*
 * Builds the pictures the tests decode and draw, entirely in memory, so that no sample files are
 * needed. A synthetic RGB card feeds the JPEG encoder, while BMP and PNG files are assembled field
 * by field from pixel lists through small byte-order helpers. Two framing functions then wrap
 * finished bytes with a tag or a length. For JPEG there is also a reference decode by the external
 * djpeg tool, the one step that uses a temporary file and may yield no result.
 */
#include "tests/picture/fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <unistd.h>
#include <zlib.h>

namespace vm::test {

// The result depends only on the size and the seed, so a failure can be repeated exactly. Red and
// green are gradients across and down, blue is a pattern of blocks, and all three carry noise.
Rgb testCard(int width, int height, unsigned seed)
{
    Rgb card{width, height, Bytes(static_cast<std::size_t>(width) * height * 3)};
    unsigned state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            // Five bits less 16 give a range of -16 to 15.
            const int noise = static_cast<int>((state >> 16) & 31) - 16;
            // The block sizes are not multiples of 8, so edges also fall inside JPEG's 8 x 8
            // blocks: the one at x = 37 lies within the block that starts at 32.
            const bool block = ((x / 37) + (y / 23)) % 2 == 0;
            std::uint8_t* p = &card.samples[(static_cast<std::size_t>(y) * width + x) * 3];
            // Needed at the ends of the gradients: at x = 0 a noise of -16 would otherwise wrap to
            // 240.
            auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
            p[0] = clamp(x * 255 / width + noise);
            p[1] = clamp(y * 255 / height - noise);
            p[2] = clamp(block ? 220 + noise : 30 + noise);
        }
    return card;
}

Bytes encodeJpeg(const Rgb& image, const JpegOptions& options)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // through it.
    c.err = jpeg_std_error(&err);  // encoder errors in a test are fatal
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // With a null buffer libjpeg allocates and grows its own. The pointer and size are final only
    // after jpeg_finish_compress, and the caller must free the buffer.
    jpeg_mem_dest(&c, &out, &outSize);

    c.image_width = static_cast<JDIMENSION>(image.width);
    c.image_height = static_cast<JDIMENSION>(image.height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the other parameters, so every option has
    // to be applied after it.
    jpeg_set_defaults(&c);
    if (options.components == 1)
        jpeg_set_colorspace(&c, JCS_GRAYSCALE);
    if (options.storeRgb)
        jpeg_set_colorspace(&c, JCS_RGB);
    // One sample per pixel in every component turns off the default chroma subsampling. This and
    // the two marker flags below must follow jpeg_set_colorspace, which sets them itself.
    for (int i = 0; i < c.num_components; ++i) {
        c.comp_info[i].h_samp_factor = 1;
        c.comp_info[i].v_samp_factor = 1;
    }
    c.write_JFIF_header = options.jfif ? TRUE : FALSE;
    c.write_Adobe_marker = options.adobe ? TRUE : FALSE;
    c.restart_interval = static_cast<unsigned>(options.restartInterval);
    jpeg_set_quality(&c, options.quality, TRUE);
    // The scan script depends on the number of components and the colour space, so it is made
    // last.
    if (options.progressive)
        jpeg_simple_progression(&c);

    jpeg_start_compress(&c, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(&image.samples[static_cast<std::size_t>(c.next_scanline) * image.width * 3]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes stream(out, out + outSize);
    std::free(out);
    return stream;
}

// Finds the first byte of compressed data after the first start-of-scan header by hopping from
// segment to segment, beginning after the two-byte start-of-image marker.
std::size_t scanDataOffset(const Bytes& jpeg)
{
    for (std::size_t i = 2; i + 4 <= jpeg.size();) {
        if (jpeg[i] != 0xFF)
            throw std::runtime_error("not at a marker");
        const std::uint8_t marker = jpeg[i + 1];
        const std::size_t length = std::size_t{jpeg[i + 2]} << 8 | jpeg[i + 3];
        if (marker == 0xDA)
            return i + 2 + length;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + length;
    }
    throw std::runtime_error("no start-of-scan marker");
}

// Decodes with djpeg's floating-point DCT and parses the PNM it prints. Returns nullopt if the
// temporary file cannot be made or written, or if the output is not a complete P5 or P6 image, as
// when djpeg is not installed.
std::optional<Pnm> djpegFloat(const Bytes& jpeg)
{
    // A writable array, because mkstemp replaces the X characters in place.
    char path[] = "/tmp/vm-picture-test-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return std::nullopt;
    const bool written = write(fd, jpeg.data(), jpeg.size()) == static_cast<ssize_t>(jpeg.size());
    close(fd);
    std::optional<Pnm> result;
    if (written) {
        const std::string command = std::string("djpeg -dct float '") + path + "' 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            Bytes out;
            std::uint8_t buffer[65536];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.insert(out.end(), buffer, buffer + n);
            pclose(pipe);  // djpeg exits 2 after a warning; the image still counts
            // Header: magic, width, height, maxval, each followed by whitespace.
            std::size_t pos = 0;
            auto token = [&]() {
                while (pos < out.size() && std::isspace(out[pos]))
                    ++pos;
                std::string t;
                while (pos < out.size() && !std::isspace(out[pos]))
                    t += static_cast<char>(out[pos++]);
                return t;
            };
            const std::string magic = token();
            if (magic == "P5" || magic == "P6") {
                Pnm pnm;
                pnm.channels = magic == "P5" ? 1 : 3;
                pnm.width = std::atoi(token().c_str());
                pnm.height = std::atoi(token().c_str());
                token();  // maxval 255
                // Exactly one byte is skipped, since the first sample may itself have the value of
                // a whitespace character.
                ++pos;    // the single whitespace before the samples
                const std::size_t size = static_cast<std::size_t>(pnm.width) * pnm.height * pnm.channels;
                // An exact match refuses both cut-off output and trailing bytes.
                if (pos + size == out.size()) {
                    pnm.samples.assign(out.begin() + static_cast<std::ptrdiff_t>(pos), out.end());
                    result = std::move(pnm);
                }
            }
        }
    }
    unlink(path);
    return result;
}

void putU32le(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

namespace {
void putU16le(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putU32be(Bytes& out, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// The length field counts the data alone, while the CRC covers type and data. The start is kept as
// an index because the inserts may reallocate the vector. An empty chunk such as IEND still gets a
// CRC over its type.
void pngChunk(Bytes& out, const char* type, const Bytes& data)
{
    putU32be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putU32be(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}
}  // namespace

// Takes width * height pixels as 0xRRGGBB, top row first whatever order the file will use; the top
// byte is ignored.
Bytes makeBmpFrom(int width, int height, const std::vector<std::uint32_t>& rgb, const BmpOptions& options)
{
    // Rounds a row up to a multiple of 4 bytes: width 5 gives (15 + 3) & ~3 = 16, width 4 stays at
    // 12.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t offset = 14 + options.infoSize;
    const std::uint32_t fileSize = offset + stride * static_cast<std::uint32_t>(height);
    Bytes f;
    f.push_back('B');
    f.push_back('M');
    putU32le(f, fileSize);
    putU32le(f, 0);
    putU32le(f, offset);
    putU32le(f, options.infoSize);
    putU32le(f, static_cast<std::uint32_t>(width));
    // A negative height is how a BMP states that its top row comes first.
    putU32le(f, static_cast<std::uint32_t>(options.topDown ? -height : height));
    putU16le(f, 1);
    putU16le(f, 24);
    putU32le(f, 0);
    putU32le(f, stride * static_cast<std::uint32_t>(height));
    putU32le(f, 2835);
    putU32le(f, 2835);
    putU32le(f, 0);
    putU32le(f, 0);
    // Exactly 54 bytes are written by now, so this adds nothing for an infoSize of 40 and 68 bytes
    // for 108.
    f.resize(offset, 0);  // the rest of a V4/V5 header, zeroed
    for (int row = 0; row < height; ++row) {
        // Bottom-up with height 3, the file's rows are y = 2, 1, 0.
        const int y = options.topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = rgb[static_cast<std::size_t>(y) * width + x];
            f.push_back(static_cast<std::uint8_t>(p));
            f.push_back(static_cast<std::uint8_t>(p >> 8));
            f.push_back(static_cast<std::uint8_t>(p >> 16));
        }
        f.resize(f.size() + (stride - static_cast<std::uint32_t>(width) * 3), 0);
    }
    return f;
}

// Takes 0xAARRGGBB pixels, top row first, and stores them as R, G, B, A with the colours not
// multiplied by alpha.
Bytes makePng(int width, int height, const std::vector<std::uint32_t>& argb)
{
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter None
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
            raw.push_back(static_cast<std::uint8_t>(p >> 24));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    // packedSize goes in as the buffer's capacity and comes back as the bytes used, hence the
    // resize afterwards.
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("zlib compress failed");
    packed.resize(packedSize);

    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    putU32be(ihdr, static_cast<std::uint32_t>(width));
    putU32be(ihdr, static_cast<std::uint32_t>(height));
    // Eight bits a channel, colour type 6 (RGB with alpha), then the standard compression and
    // filter methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    pngChunk(png, "IHDR", ihdr);
    pngChunk(png, "IDAT", packed);
    pngChunk(png, "IEND", {});
    return png;
}

// Built in place: GCC 12 at -O3 misreads vector::insert of short ranges
// (a false -Warray-bounds), and these run on payloads of a few bytes.
Bytes tagged(std::string_view tag, const Bytes& body)
{
    // The tag's length goes into a single byte, so a tag may have at most 255 characters. A
    // 4-character tag and a 10-byte body make 15 bytes.
    Bytes out(1 + tag.size() + body.size());
    out[0] = static_cast<std::uint8_t>(tag.size());
    for (std::size_t i = 0; i < tag.size(); ++i)
        out[1 + i] = static_cast<std::uint8_t>(tag[i]);
    for (std::size_t i = 0; i < body.size(); ++i)
        out[1 + tag.size() + i] = body[i];
    return out;
}

// The count is little-endian and leaves out its own four bytes: a body of 300 bytes starts with 2C
// 01 00 00.
Bytes lengthPrefixed(const Bytes& body)
{
    Bytes out(4 + body.size());
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(body.size() >> (8 * i));
    for (std::size_t i = 0; i < body.size(); ++i)
        out[4 + i] = body[i];
    return out;
}

// The surface points into pixels, so pixels must be declared before it in the class and must not
// be resized afterwards.
Canvas::Canvas(int w, int h, std::uint32_t fill)
    : pixels(static_cast<std::size_t>(w) * h, fill), surface{pixels.data(), w, h, w}
{
}

}  // namespace vm::test
