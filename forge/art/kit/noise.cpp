/*
 * Makes smooth random fields from hashed lattice points. valueNoise blends the four corners around
 * a sample, and fractalNoise sums it at rising frequency and falling weight. Neither keeps state,
 * so sampling order does not matter.
 */
#include "forge/art/kit/noise.h"

#include <cmath>

#include "forge/art/kit/random.h"

namespace vm::forge::kit {

float valueNoise(float x, float y, std::uint32_t seed)
{
    // Floor, not a cast, so -0.25 falls in cell -1 at fraction 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    const float a = latticeValue(ix, iy, seed);
    const float b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed);
    const float d = latticeValue(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves)
{
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * valueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 101u);
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    // Three octaves weigh 1.75 in total; octaves must be at least 1, or this is 0 / 0.
    return sum / total;
}

}  // namespace vm::forge::kit
