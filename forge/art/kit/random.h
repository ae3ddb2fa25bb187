#pragma once
// The painter's one source of randomness: paper grain, scattered marks,
// skylines. The art must come out identical on every build, so nothing here
// reads a clock or the system's entropy: the same seed always gives the same
// sequence, on every platform.

#include <cstdint>
#include <string_view>

namespace vm::forge::kit {

// SplitMix64: small, fast and well distributed.
class Rng {
public:
    explicit constexpr Rng(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1): the top 53 bits of one draw.
    constexpr double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [lo, hi).
    constexpr double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform in [0, n); 0 without a draw when n <= 0.
    constexpr int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// A stable seed from a name (FNV-1a), so each subject has its own texture.
constexpr std::uint64_t seedOf(std::string_view name)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// A stateless hash of a lattice point, uniform in [0, 1): the random values
// of a noise field, the same wherever and in whatever order it is sampled.
constexpr float latticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

}  // namespace vm::forge::kit
