#pragma once
// Smooth value noise: the clouds of paper and the lines of painted hills.

#include <cstdint>

namespace vm::forge::kit {

// Smooth value noise in [0, 1] with features about one unit across.
float valueNoise(float x, float y, std::uint32_t seed);

// Several octaves of value noise, in [0, 1].
float fractalNoise(float x, float y, std::uint32_t seed, int octaves);

}  // namespace vm::forge::kit
