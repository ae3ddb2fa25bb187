#pragma once
// The application segments of the archive's JPEG pictures. Each returns the
// segment's marker and data, ready for JpegOptions::segments. Their content is
// ours and short; none carries a date, a name of a machine or anything else
// that would differ between builds.

#include <span>

#include "forge/codecs/jpeg_writer.h"

namespace vm::forge {

// APP0 "JFIF": version 1.02, no density unit, density 100 : 100, no thumbnail.
JpegSegment jfifSegment();

// APP12 "Ducky": a quality record (tag 1, four bytes) and the end record.
JpegSegment duckySegment(int quality);

// APP14 "Adobe": version 100, no flags, transform 1 (the components are YCbCr).
JpegSegment adobeSegment();

// APP1 "Exif": a little-endian TIFF structure whose one IFD holds Orientation 1.
JpegSegment exifSegment();

// APP13 "Photoshop 3.0": one 8BIM resource, ResolutionInfo (0x03ED), 72 dpi.
JpegSegment photoshopSegment();

// APP1 XMP: the packet records the creator tool and orientation 1.
JpegSegment xmpSegment();

// APP2 "ICC_PROFILE": the whole profile as chunk 1 of 1 (it must fit one segment).
JpegSegment iccSegment(std::span<const std::uint8_t> profile);

}  // namespace vm::forge
