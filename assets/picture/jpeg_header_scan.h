#pragma once
// A reading of a JPEG stream's markers up to its first start-of-scan, in our
// own code, for the plain streams the program holds: made when a picture is
// made, it keeps libjpeg (its code and tables) out of memory until a JPEG
// picture is first drawn. It answers only where the stream is plainly one
// that libjpeg reads with the same facts; anything else (a marker it does not
// know, a length or a value out of the usual, a cut) gives no answer, and
// libjpeg reads that stream itself, with its own errors.

#include <cstdint>
#include <optional>
#include <span>

#include "assets/picture/jpeg_decoder.h"

namespace vm::assets {

std::optional<JpegHeader> scanJpegHeader(std::span<const std::uint8_t> stream);

}  // namespace vm::assets
