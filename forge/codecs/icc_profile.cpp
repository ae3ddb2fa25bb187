#include "forge/codecs/icc_profile.h"

#include <array>
#include <cmath>
#include <string_view>

namespace vm::forge {
namespace {

constexpr std::string_view kDescription = "Vellmoor sRGB display";
// Worded to the length that brings the profile to kDisplayProfileSize.
constexpr std::string_view kCopyright =
    "Made by the Vellmoor archive asset forge for its own pictures. No copyright is "
    "claimed on this profile: copy, use and change it at will.";

// s15Fixed16Number, as ICC writes XYZ values.
void putS15Fixed16(Bytes& out, double v)
{
    putU32be(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 65536.0))));
}

void putXyzTag(Bytes& out, double x, double y, double z)
{
    putText(out, "XYZ ");
    putU32be(out, 0);
    putS15Fixed16(out, x);
    putS15Fixed16(out, y);
    putS15Fixed16(out, z);
}

// textDescriptionType: ASCII description, no Unicode or ScriptCode text.
void putDescTag(Bytes& out)
{
    putText(out, "desc");
    putU32be(out, 0);
    putU32be(out, static_cast<std::uint32_t>(kDescription.size() + 1));
    putText(out, kDescription);
    putU8(out, 0);
    putU32be(out, 0);              // Unicode language code
    putU32be(out, 0);              // Unicode count
    putU16be(out, 0);              // ScriptCode code
    putU8(out, 0);                 // ScriptCode count
    out.insert(out.end(), 67, 0);  // ScriptCode string
}

// curveType of 1024 samples of the sRGB transfer function.
void putCurveTag(Bytes& out)
{
    constexpr int kSamples = 1024;
    putText(out, "curv");
    putU32be(out, 0);
    putU32be(out, kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double v = static_cast<double>(i) / (kSamples - 1);
        const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        putU16be(out, static_cast<std::uint32_t>(std::lround(linear * 65535.0)));
    }
}

void putTextTag(Bytes& out)
{
    putText(out, "text");
    putU32be(out, 0);
    putText(out, kCopyright);
    putU8(out, 0);
}

void alignTo4(Bytes& out)
{
    while (out.size() % 4 != 0)
        putU8(out, 0);
}

Bytes buildProfile()
{
    struct Tag {
        std::string_view signature;
        int element;  // which element below holds its data
    };
    // Elements: 0 desc, 1 wtpt, 2 rXYZ, 3 gXYZ, 4 bXYZ, 5 curv, 6 cprt.
    // clang-format off
    constexpr std::array<Tag, 9> kTags = {{
        {"desc", 0}, {"wtpt", 1}, {"rXYZ", 2}, {"gXYZ", 3}, {"bXYZ", 4},
        {"rTRC", 5}, {"gTRC", 5}, {"bTRC", 5}, {"cprt", 6},
    }};
    // clang-format on

    Bytes data;  // tag data, offsets relative to its start
    std::array<std::uint32_t, 7> offset{};
    std::array<std::uint32_t, 7> size{};
    auto element = [&](int i, auto&& write) {
        alignTo4(data);
        offset[i] = static_cast<std::uint32_t>(data.size());
        write(data);
        size[i] = static_cast<std::uint32_t>(data.size()) - offset[i];
    };
    element(0, putDescTag);
    element(1, [](Bytes& o) { putXyzTag(o, 0.9642, 1.0, 0.8249); });  // D50
    // sRGB primaries, Bradford-adapted to D50.
    element(2, [](Bytes& o) { putXyzTag(o, 0.4361, 0.2225, 0.0139); });
    element(3, [](Bytes& o) { putXyzTag(o, 0.3851, 0.7169, 0.0971); });
    element(4, [](Bytes& o) { putXyzTag(o, 0.1431, 0.0606, 0.7141); });
    element(5, putCurveTag);
    element(6, putTextTag);

    const std::uint32_t dataStart = 128 + 4 + 12 * static_cast<std::uint32_t>(kTags.size());
    const std::uint32_t total = dataStart + static_cast<std::uint32_t>(data.size());

    Bytes p;
    putU32be(p, total);
    putU32be(p, 0);           // preferred CMM: none
    putU32be(p, 0x02100000);  // version 2.1.0
    putText(p, "mntr");
    putText(p, "RGB ");
    putText(p, "XYZ ");
    p.insert(p.end(), 12, 0);  // creation date: left zero so every build is identical
    putText(p, "acsp");
    putU32be(p, 0);  // primary platform: none
    putU32be(p, 0);  // flags
    putU32be(p, 0);  // device manufacturer
    putU32be(p, 0);  // device model
    putU32be(p, 0);  // device attributes (8 bytes)
    putU32be(p, 0);
    putU32be(p, 0);            // rendering intent: perceptual
    putS15Fixed16(p, 0.9642);  // PCS illuminant D50
    putS15Fixed16(p, 1.0);
    putS15Fixed16(p, 0.8249);
    putU32be(p, 0);  // creator
    p.resize(128, 0);

    putU32be(p, static_cast<std::uint32_t>(kTags.size()));
    for (const Tag& t : kTags) {
        putText(p, t.signature);
        putU32be(p, dataStart + offset[t.element]);
        putU32be(p, size[t.element]);
    }
    putBytes(p, data);
    return p;
}

}  // namespace

const Bytes& displayProfile()
{
    static const Bytes profile = buildProfile();
    return profile;
}

}  // namespace vm::forge
