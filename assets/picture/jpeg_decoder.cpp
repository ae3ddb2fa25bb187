#include "assets/picture/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "assets/fresh_pages.h"
#include "assets/picture/jpeg_header_scan.h"
#include "assets/picture/limits.h"

namespace vm::assets {
namespace {

// libjpeg's internal work memory (coefficient buffers of multi-scan streams,
// mostly) is capped too. Past this, libjpeg would need a backing store, which
// this build has not, so it stops with an error instead of allocating.
constexpr long kMaxLibjpegMemory = 512L * 1024 * 1024;

// --- Errors: libjpeg's default error_exit calls exit(). Ours formats the
// message and jumps back to guarded(); warnings and traces are dropped.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void exitWithError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}
void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}

// --- Source: the whole stream is in memory. When libjpeg asks for more,
// the stream was cut short: hand it an end-of-image marker, so the rows
// already read are finished and the rest comes out as libjpeg fills it.
const JOCTET kFakeEoi[2] = {0xFF, JPEG_EOI};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    WARNMS(cinfo, JWRN_JPEG_EOF);
    cinfo->src->next_input_byte = kFakeEoi;
    cinfo->src->bytes_in_buffer = sizeof kFakeEoi;
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* src = cinfo->src;
    if (static_cast<unsigned long>(count) >= src->bytes_in_buffer) {
        fillInputBuffer(cinfo);  // skipping past the end: nothing but EOI left
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

// One libjpeg decompressor with our error and source managers; destroyed
// with the session, whatever state an error left it in.
struct Session {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_source_mgr src{};
    bool created = false;

    explicit Session(std::span<const std::uint8_t> stream)
    {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = exitWithError;
        err.pub.emit_message = ignoreMessage;
        err.pub.output_message = ignoreOutput;
        src.next_input_byte = stream.data();
        src.bytes_in_buffer = stream.size();
        src.init_source = initSource;
        src.fill_input_buffer = fillInputBuffer;
        src.skip_input_data = skipInputData;
        src.resync_to_restart = jpeg_resync_to_restart;
        src.term_source = termSource;
    }
    ~Session()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::string message() const { return err.message; }
};

// Runs one step of libjpeg calls; false when libjpeg reported an error.
// setjmp lives here alone: the steps, which make the libjpeg calls, hold no
// object with a destructor, and nothing here changes after setjmp, so the
// jump back loses nothing.
using Step = void (*)(Session&, void* context);
bool guarded(Session& session, Step step, void* context)
{
    if (setjmp(session.err.jump) != 0)
        return false;
    step(session, context);
    return true;
}

void createStep(Session& s, void*)
{
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    s.cinfo.src = &s.src;
    s.cinfo.mem->max_memory_to_use = kMaxLibjpegMemory;
}

void readHeaderStep(Session& s, void* context)
{
    auto& header = *static_cast<JpegHeader*>(context);
    jpeg_decompress_struct& c = s.cinfo;
    jpeg_read_header(&c, TRUE);
    header.width = static_cast<int>(c.image_width);
    header.height = static_cast<int>(c.image_height);
    header.components = c.num_components;
    header.greyscale = c.jpeg_color_space == JCS_GRAYSCALE;
    header.multiScan = jpeg_has_multiple_scans(&c) != FALSE;
}

void startStep(Session& s, void*)
{
    jpeg_read_header(&s.cinfo, TRUE);
    jpeg_decompress_struct& c = s.cinfo;
    c.scale_num = 1;
    c.scale_denom = 1;
    c.dct_method = JDCT_FLOAT;
    c.do_fancy_upsampling = TRUE;
    c.do_block_smoothing = TRUE;
    c.quantize_colors = FALSE;
    c.out_color_space = c.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&c);
}

void scanStep(Session& s, void* context)
{
    auto& raster = *static_cast<JpegRaster*>(context);
    jpeg_decompress_struct& c = s.cinfo;
    const std::size_t stride = static_cast<std::size_t>(raster.width) * raster.components;
    constexpr JDIMENSION kBatch = 4;  // libjpeg hands out at most 1-2 rows per call
    JSAMPROW rows[kBatch];
    while (c.output_scanline < c.output_height) {
        const JDIMENSION left = c.output_height - c.output_scanline;
        const JDIMENSION batch = left < kBatch ? left : kBatch;
        for (JDIMENSION i = 0; i < batch; ++i)
            rows[i] = raster.samples.data() + (c.output_scanline + i) * stride;
        jpeg_read_scanlines(&c, rows, batch);
        raster.rowsDecoded = static_cast<int>(c.output_scanline);
    }
}

void finishStep(Session& s, void*) { jpeg_finish_decompress(&s.cinfo); }

std::string sizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

}  // namespace

Result<JpegHeader> readJpegHeader(std::span<const std::uint8_t> stream)
{
    // A plain stream is read without libjpeg, which then stays out of
    // memory until the first draw; libjpeg reads every other one.
    JpegHeader header;
    if (auto plain = scanJpegHeader(stream)) {
        header = *plain;
    } else {
        Session s(stream);
        if (!guarded(s, createStep, nullptr) || !guarded(s, readHeaderStep, &header))
            return Error{"JPEG header unreadable: " + s.message()};
    }

    if (header.components != 1 && header.components != 3)
        return Error{"JPEG with " + std::to_string(header.components) +
                     " components is not supported (1 greyscale or 3 colour)"};
    if (std::int64_t{header.width} * header.height > kMaxPicturePixels)
        return Error{"JPEG of " + sizeText(header.width, header.height) + " pixels exceeds the limit of " +
                     std::to_string(kMaxPicturePixels)};
    return header;
}

Partial<JpegRaster> decodeJpeg(std::span<const std::uint8_t> stream)
{
    Partial<JpegRaster> result;
    JpegRaster& raster = result.value;
    Session s(stream);
    if (!guarded(s, createStep, nullptr) || !guarded(s, startStep, nullptr)) {
        result.error = Error{"JPEG decoding failed before the first row: " + s.message()};
        return result;
    }

    const jpeg_decompress_struct& c = s.cinfo;
    raster.width = static_cast<int>(c.output_width);
    raster.height = static_cast<int>(c.output_height);
    raster.components = c.output_components;
    if (std::int64_t{raster.width} * raster.height > kMaxPicturePixels) {
        result.error = Error{"JPEG of " + sizeText(raster.width, raster.height) + " pixels exceeds the limit of " +
                             std::to_string(kMaxPicturePixels)};
        raster = JpegRaster{};
        return result;
    }
    raster.samples.resize(static_cast<std::size_t>(raster.width) * raster.height * raster.components);
    populateFreshPages(raster.samples.data(), raster.samples.size());  // libjpeg writes every row

    if (!guarded(s, scanStep, &raster)) {
        raster.rowsDecoded = static_cast<int>(c.output_scanline);
        raster.samples.resize(static_cast<std::size_t>(raster.width) * raster.rowsDecoded * raster.components);
        raster.samples.shrink_to_fit();
        result.error = Error{"JPEG " + sizeText(raster.width, raster.height) + ": damaged data after row " +
                             std::to_string(raster.rowsDecoded) + ": " + s.message()};
        return result;
    }
    if (!guarded(s, finishStep, nullptr))
        result.error = Error{"JPEG " + sizeText(raster.width, raster.height) +
                             ": damaged data after the last row: " + s.message()};
    return result;
}

}  // namespace vm::assets
