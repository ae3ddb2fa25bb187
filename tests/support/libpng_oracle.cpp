/*
 * Decodes a PNG held in memory into 32-bit pixels through libpng's callback interface. One Source
 * object serves as both the read pointer and the error pointer, so it supplies the bytes and also
 * receives the text of a fatal error. decodeWithLibpng() owns all the objects, readAll() makes the
 * calls that may jump out, and an error in either callback ends as a false return that becomes an
 * Error.
 */
#include "tests/support/libpng_oracle.h"

#include <bit>
#include <csetjmp>
#include <cstring>
#include <string>

#include <png.h>

namespace vm::oracle {
namespace {

struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
    std::string message;  // of the error that stopped libpng
};

// offset never passes the size, so the subtraction cannot wrap. png_error() does not return, so
// the copy is reached only when enough bytes remain.
void readFromSpan(png_structp png, png_bytep data, png_size_t length)
{
    auto* in = static_cast<Source*>(png_get_io_ptr(png));
    if (length > in->bytes.size() - in->offset)
        png_error(png, "read past the end of the stream");
    std::memcpy(data, in->bytes.data() + in->offset, length);
    in->offset += length;
}

// libpng requires that an error handler not return. The message is copied first, because the jump
// abandons the frames below readAll().
[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    static_cast<Source*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// The libpng calls, with setjmp in this frame alone: the caller owns every
// object with a destructor, so the jump back skips none.
bool readAll(png_structp png, png_infop info, Source& source, LibpngPicture& out, std::vector<png_bytep>& rows)
{
    // Returns 0 when first called and 1 when onError() jumps back here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, readFromSpan);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);  // B, G, R, A bytes: 0xAARRGGBB words on a little-endian machine
    png_set_interlace_handling(png);
    // Applies the transformations requested above, so the row size read below is that of the
    // converted pixels.
    png_read_update_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    // Must hold before rows are read, since libpng writes straight into buffers sized for four
    // bytes per pixel.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(out.width) * 4)
        png_error(png, "oracle settings did not give 4 bytes per pixel");
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    rows.resize(static_cast<std::size_t>(out.height));
    // The row pointers lead into out.pixels, which must not be resized until reading ends. For a 3
    // by 2 picture row 1 starts at word 3.
    for (int y = 0; y < out.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(out.pixels.data() + static_cast<std::size_t>(y) * out.width);
    png_read_image(png, rows.data());
    // Reads on through IEND, so an error after the pixel data also fails the decode.
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

Result<LibpngPicture> decodeWithLibpng(std::span<const std::uint8_t> png)
{
    static_assert(std::endian::native == std::endian::little, "B, G, R, A bytes read as 0xAARRGGBB");
    Source source{png, 0, {}};
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
    if (!reader)
        return Error{"libpng: cannot create a reader"};
    png_infop info = png_create_info_struct(reader);
    LibpngPicture picture;
    std::vector<png_bytep> rows;
    const bool ok = info && readAll(reader, info, source, picture, rows);
    // Reached on success and on failure alike, because readAll() catches the jump itself.
    png_destroy_read_struct(&reader, info ? &info : nullptr, nullptr);
    if (!ok)
        return Error{"libpng: " + source.message};
    return picture;
}

}  // namespace vm::oracle
