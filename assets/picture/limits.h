#pragma once
// The largest picture the engine will make. The design's largest is
// 1024 × 640; the cap exists so that a damaged or hostile header declaring,
// say, 65535 × 65535 is refused before anything is allocated for it, instead
// of asking for gigabytes. 2^25 pixels is 96 MiB of RGB at most.

#include <cstdint>

namespace vm::assets {

inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 25;

}  // namespace vm::assets
