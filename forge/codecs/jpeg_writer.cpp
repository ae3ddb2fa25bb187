#include "forge/codecs/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <string>

#include <jpeglib.h>

namespace vm::forge {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// we keep the message and jump back to the encoder, which turns it into an Error.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onFatalError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr, int) {}  // warnings and traces: nothing to print

// Compressed bytes go through a fixed buffer into a byte string.
struct Destination {
    jpeg_destination_mgr pub;
    Bytes* out;
    JOCTET buffer[16384];
};

void initDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = sizeof d->buffer;
}

boolean emptyBuffer(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    d->out->insert(d->out->end(), d->buffer, d->buffer + sizeof d->buffer);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = sizeof d->buffer;
    return TRUE;
}

void termDestination(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<Destination*>(cinfo->dest);
    d->out->insert(d->out->end(), d->buffer, d->buffer + (sizeof d->buffer - d->pub.free_in_buffer));
}

// Runs libjpeg. Holds no object with a destructor, so that a longjmp from
// onFatalError leaves nothing behind; `row` (width × 3 bytes) and `out` are
// the caller's. Returns false with `err.message` set on failure.
bool compress(const Raster& image, const JpegOptions& options, JSAMPLE* row, Bytes* out, ErrorManager& err,
              Destination& dest)
{
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onFatalError;
    err.pub.emit_message = onMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);

    dest.out = out;
    dest.pub.init_destination = initDestination;
    dest.pub.empty_output_buffer = emptyBuffer;
    dest.pub.term_destination = termDestination;
    cinfo.dest = &dest.pub;

    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);  // component ids 1, 2, 3
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_set_quality(&cinfo, options.quality, TRUE);  // baseline quantisation tables
    cinfo.dct_method = JDCT_ISLOW;                    // integer DCT: the same bytes on every machine
    cinfo.optimize_coding = options.optimizeHuffman ? TRUE : FALSE;
    cinfo.restart_interval = options.restartInterval;
    cinfo.write_JFIF_header = FALSE;
    cinfo.write_Adobe_marker = FALSE;

    jpeg_start_compress(&cinfo, TRUE);  // writes SOI only
    for (const JpegSegment& s : options.segments)
        jpeg_write_marker(&cinfo, s.marker, s.data.data(), static_cast<unsigned>(s.data.size()));

    for (int y = 0; y < image.height; ++y) {
        JSAMPLE* d = row;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            *d++ = redOf(p);
            *d++ = greenOf(p);
            *d++ = blueOf(p);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

Result<Bytes> encodeJpeg(const Raster& image, const JpegOptions& options)
{
    if (image.width <= 0 || image.height <= 0 || image.width > 65500 || image.height > 65500 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return Error{"JPEG: image of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " with " +
                     std::to_string(image.pixels.size()) + " pixels cannot be written"};
    if (options.quality < 1 || options.quality > 100)
        return Error{"JPEG: quality " + std::to_string(options.quality) + " is outside 1 to 100"};
    if (options.restartInterval > 65535)
        return Error{"JPEG: restart interval " + std::to_string(options.restartInterval) + " is over 65535"};
    for (const JpegSegment& s : options.segments) {
        if (s.marker < JPEG_APP0 || s.marker > JPEG_APP0 + 15)
            return Error{"JPEG: marker " + std::to_string(s.marker) + " is not an APPn marker"};
        if (s.data.size() > 65533)
            return Error{"JPEG: APP" + std::to_string(s.marker - JPEG_APP0) + " segment of " +
                         std::to_string(s.data.size()) + " bytes is over 65533"};
    }

    std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width) * 3);
    Bytes out;
    ErrorManager err{};
    Destination dest{};
    if (!compress(image, options, row.data(), &out, err, dest))
        return Error{std::string("JPEG: libjpeg failed: ") + err.message};
    return out;
}

}  // namespace vm::forge
