#include "forge/codecs/jpeg_segments.h"

#include <string_view>

namespace vm::forge {

namespace {
constexpr int kApp(int n) { return 0xE0 + n; }
}  // namespace

JpegSegment jfifSegment()
{
    JpegSegment s{kApp(0), {}};
    putText(s.data, std::string_view("JFIF\0", 5));
    putU8(s.data, 1);  // version 1.02
    putU8(s.data, 2);
    putU8(s.data, 0);  // no unit: density is an aspect ratio
    putU16be(s.data, 100);
    putU16be(s.data, 100);
    putU8(s.data, 0);  // no thumbnail
    putU8(s.data, 0);
    return s;
}

JpegSegment duckySegment(int quality)
{
    JpegSegment s{kApp(12), {}};
    putText(s.data, "Ducky");
    putU16be(s.data, 1);  // record: quality
    putU16be(s.data, 4);
    putU32be(s.data, static_cast<std::uint32_t>(quality));
    putU16be(s.data, 0);  // end of records
    return s;
}

JpegSegment adobeSegment()
{
    JpegSegment s{kApp(14), {}};
    putText(s.data, "Adobe");
    putU16be(s.data, 100);  // version
    putU16be(s.data, 0);    // flags0
    putU16be(s.data, 0);    // flags1
    putU8(s.data, 1);       // transform: YCbCr
    return s;
}

JpegSegment exifSegment()
{
    JpegSegment s{kApp(1), {}};
    putText(s.data, std::string_view("Exif\0\0", 6));
    // TIFF header, offsets from its first byte.
    putText(s.data, "II");
    putU16le(s.data, 42);
    putU32le(s.data, 8);       // IFD0 follows the header
    putU16le(s.data, 1);       // one entry
    putU16le(s.data, 0x0112);  // Orientation
    putU16le(s.data, 3);       // SHORT
    putU32le(s.data, 1);       // count
    putU16le(s.data, 1);       // value 1: top-left, left-justified in the 4-byte field
    putU16le(s.data, 0);
    putU32le(s.data, 0);  // no next IFD
    return s;
}

JpegSegment photoshopSegment()
{
    JpegSegment s{kApp(13), {}};
    putText(s.data, std::string_view("Photoshop 3.0\0", 14));
    putText(s.data, "8BIM");
    putU16be(s.data, 0x03ED);  // ResolutionInfo
    putU16be(s.data, 0);       // empty Pascal name, padded to even length
    putU32be(s.data, 16);
    putU32be(s.data, 72u << 16);  // horizontal resolution, 16.16 fixed point
    putU16be(s.data, 1);          // in pixels per inch
    putU16be(s.data, 1);          // width shown in inches
    putU32be(s.data, 72u << 16);  // vertical resolution
    putU16be(s.data, 1);
    putU16be(s.data, 1);
    return s;
}

JpegSegment xmpSegment()
{
    JpegSegment s{kApp(1), {}};
    putText(s.data, std::string_view("http://ns.adobe.com/xap/1.0/\0", 29));
    putText(s.data,
            "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "  <rdf:Description rdf:about=\"\"\n"
            "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
            "    xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\"\n"
            "   xmp:CreatorTool=\"Vellmoor archive asset forge\"\n"
            "   tiff:Orientation=\"1\"/>\n"
            " </rdf:RDF>\n"
            "</x:xmpmeta>\n"
            "<?xpacket end=\"r\"?>");
    return s;
}

JpegSegment iccSegment(std::span<const std::uint8_t> profile)
{
    JpegSegment s{kApp(2), {}};
    putText(s.data, std::string_view("ICC_PROFILE\0", 12));
    putU8(s.data, 1);  // chunk 1
    putU8(s.data, 1);  // of 1
    putBytes(s.data, profile);
    return s;
}

}  // namespace vm::forge
