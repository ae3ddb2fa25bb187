#pragma once
// A baseline JPEG writer on libjpeg (interface 62): 8-bit YCbCr, components
// 1, 2, 3 sampled 1 × 1, with the application segments the caller lists
// written in the caller's order right after SOI.

#include <vector>

#include "assets/error.h"
#include "forge/codecs/bytes.h"
#include "forge/codecs/raster.h"

namespace vm::forge {

// One APPn segment: marker 0xE0 + n and its data (without marker and length).
struct JpegSegment {
    int marker = 0;
    Bytes data;
};

struct JpegOptions {
    int quality = 92;
    bool optimizeHuffman = false;       // Huffman tables fitted to the picture
    unsigned restartInterval = 0;       // in MCUs; 0 writes no DRI
    std::vector<JpegSegment> segments;  // APPn segments, in this order
};

// The JPEG stream of `image` (alpha ignored), SOI to EOI: SOI, the segments,
// DQT, SOF0, DHT, [DRI,] SOS, the scan, EOI. libjpeg's own JFIF and Adobe
// markers are off so that the segment order is exactly the caller's; the
// stream is YCbCr all the same, which an Adobe segment with transform 1 among
// `segments` declares. Fails on an empty image, a segment that is not APPn
// or longer than 65533 bytes, or any libjpeg error (with its message).
Result<Bytes> encodeJpeg(const Raster& image, const JpegOptions& options);

}  // namespace vm::forge
