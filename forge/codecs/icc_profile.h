#pragma once
// The colour profile the PNG pictures (iCCP) and one JPEG picture (APP2)
// carry: an ICC version 2 RGB display profile with the sRGB primaries adapted
// to D50 and the sRGB tone curve. The program applies no colour management;
// the profile is there for other viewers and is written by us, byte by byte.

#include "forge/codecs/bytes.h"

namespace vm::forge {

// The profile's size, which is also the value of its size field.
inline constexpr std::size_t kDisplayProfileSize = 2637;

// The whole profile: 128-byte header, tag table, then desc, wtpt, rXYZ,
// gXYZ, bXYZ, one curv shared by rTRC, gTRC and bTRC, and cprt.
const Bytes& displayProfile();

}  // namespace vm::forge
