// libFuzzer entry: any bytes through the PNG decoder. A decoded picture must
// be self-consistent and `consumed` must stay inside the input. Random
// mutations rarely keep a CRC right, so an input refused for its CRC is also
// decoded again with every chunk's CRC recomputed, to reach the parsers and
// the inflater behind the check. Every input is also decoded streaming
// only: the whole-stream inflater must agree with it, picture for picture
// and error for error, except where libdeflate knowingly accepts a deflate
// stream that zlib refuses as damaged (more than 286 literal/length or 30
// distance codes declared, and the like).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include <zlib.h>

#include "assets/png/png_decoder.h"

namespace {

void compareWithStreaming(std::span<const std::uint8_t> input, const vm::Result<vm::png::Decoded>& decoded)
{
    const auto streamed = vm::png::decodeDetailed(input, vm::png::Inflation::streaming);
    if (decoded.ok() && streamed.ok()) {
        if (decoded.value().image.pixels != streamed.value().image.pixels ||
            decoded.value().consumed != streamed.value().consumed)
            std::abort();
    } else if (!decoded.ok() && !streamed.ok()) {
        if (decoded.error().message != streamed.error().message ||
            vm::png::faultOf(decoded.error()) != vm::png::faultOf(streamed.error()))
            std::abort();
    } else if (!decoded.ok() || vm::png::faultOf(streamed.error()) != vm::png::Fault::damagedImageData) {
        std::abort();
    }
}

void check(std::span<const std::uint8_t> input, vm::png::Fault* fault)
{
    const auto decoded = vm::png::decodeDetailed(input);
    compareWithStreaming(input, decoded);
    *fault = decoded ? vm::png::Fault::none : vm::png::faultOf(decoded.error());
    if (decoded.ok()) {
        const auto& v = decoded.value().image;
        const std::size_t consumed = decoded.value().consumed;
        const bool consistent =
            v.width >= 1 && v.height >= 1 && consumed <= input.size() && consumed >= 8 &&
            v.pixels.size() == static_cast<std::size_t>(v.width) * static_cast<std::size_t>(v.height);
        if (!consistent)
            std::abort();
    } else if (vm::png::faultOf(decoded.error()) == vm::png::Fault::none || decoded.error().message.empty()) {
        std::abort();  // every failure names its kind and says what went wrong
    }
}

// Rewrites the CRC of every whole chunk after the signature.
std::vector<std::uint8_t> withFixedCrcs(std::span<const std::uint8_t> input)
{
    std::vector<std::uint8_t> out(input.begin(), input.end());
    std::size_t offset = 8;
    while (out.size() >= offset + 12) {
        const std::size_t length = (std::size_t{out[offset]} << 24) | (std::size_t{out[offset + 1]} << 16) |
                                   (std::size_t{out[offset + 2]} << 8) | out[offset + 3];
        if (out.size() - offset - 12 < length)
            break;
        const auto crc = crc32(0, out.data() + offset + 4, static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i)
            out[offset + 8 + length + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        offset += 12 + length;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    vm::png::Fault fault = vm::png::Fault::none;
    check(input, &fault);
    if (fault == vm::png::Fault::crc) {
        const auto fixed = withFixedCrcs(input);
        check(fixed, &fault);
    }
    return 0;
}
