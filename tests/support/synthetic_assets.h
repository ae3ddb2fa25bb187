#pragma once
// Payloads for all 92 picture keys, in the stored layouts, made of flat
// colours the tests can predict: every picture is one colour (colourOf), the
// frame has a transparent portrait window with a partly transparent rim, and
// each glyph's bottom-left pixel holds its transparent colour. Any payload can
// be swapped for a damaged one.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/payload_source.h"

namespace vm::testkit {

// The frame's portrait window (fully transparent) and its rim alphas.
inline constexpr int kWindowLeft = 488, kWindowTop = 199, kWindowRight = 983, kWindowBottom = 567;
inline constexpr int kRimLeftAlpha = 210, kRimRightAlpha = 75, kRimTopAlpha = 204;

// Transparent colour of every synthetic glyph (its bottom-left pixel).
inline constexpr std::uint32_t kGlyphKey = 0xff00ff;

class SyntheticAssets {
public:
    SyntheticAssets();

    // The same keys at twice the size, in the same layouts, with detail at
    // the finest pixel the 1x set cannot show: each picture's flat colour
    // with a red saw-tooth across its columns (period 32, two levels a
    // column) and a blue step on every odd row. The frame's window and rims
    // lie where the 1x frame's do, twice the size; each glyph's transparent
    // colour fills the 2 x 2 pixels of its 1x bottom-left pixel.
    static SyntheticAssets doubleSize();
    static std::uint32_t doubleColourOf(std::string_view key, int x, int y);

    // 0xffRRGGBB: the flat colour of the asset `key`.
    static std::uint32_t colourOf(std::string_view key);

    std::span<const std::uint8_t> payload(std::string_view key) const;
    void replace(const std::string& key, std::vector<std::uint8_t> bytes);
    // A source that reads this object; it must outlive the source.
    scene::PayloadSource source() const;

    // Layout helpers for tests that build their own payloads.
    static std::vector<std::uint8_t> bmpFile(int w, int h, std::uint32_t colour, std::uint32_t bottomLeft);
    static std::vector<std::uint8_t> taggedLength(std::string_view tag, const std::vector<std::uint8_t>& body);

private:
    struct Build {};
    explicit SyntheticAssets(Build, int scale = 1);

    std::map<std::string, std::vector<std::uint8_t>, std::less<>> payloads_;
};

}  // namespace vm::testkit
