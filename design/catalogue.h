#pragma once
// The 92 picture assets of the window design, in the design's creation order:
// key, stored format, pixel size and, for JPEG pictures, the marker group
// and restart interval of the stream. What a picture shows is the role its
// control has in the design (roleOf); the forge picks its painter by that.
// The forge writes exactly these, and the conformance tests read the bytes
// back against this table.

#include <array>
#include <string_view>

#include "design/design_table.h"

namespace vm::design {

enum class Format { Jpeg, Png, Bmp, Glyph };

// Group A: JFIF APP0 + APP12 + Adobe APP14, no restart interval, optimised
// Huffman tables. Group B: Exif APP1 + Photoshop APP13 + XMP APP1 + Adobe
// APP14, restart interval in MCUs.
enum class JpegGroup { None, A, B };

struct AssetEntry {
    std::string_view key;  // "<control>.Picture" or "<control>.Glyph", UTF-8
    Format format;
    int width;
    int height;
    JpegGroup group;
    int restartInterval;  // MCUs; 0 for none
};

inline constexpr std::array<AssetEntry, 92> kCatalogue = {{
    {"Image29.Picture", Format::Png, 363, 102, JpegGroup::None, 0},
    {"Mirel.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Ashvane.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Belisse.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Arvenel.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Pellin.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Odrec.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Grimmard.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Salvek.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Brennic.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Morlane.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Liselle.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Vorcath.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Carissel.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Drusk.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Nymbra.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Fennick.Picture", Format::Jpeg, 500, 370, JpegGroup::A, 0},
    {"Evrard.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Halcombe.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Roderan.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Tessaly.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Quenna.Picture", Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Zephrine.Picture", Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"背景.Picture", Format::Png, 1024, 640, JpegGroup::None, 0},
    {"Image1.Picture", Format::Bmp, 144, 35, JpegGroup::None, 0},
    {"Image2.Picture", Format::Png, 144, 35, JpegGroup::None, 0},
    {"BitBtn1.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn2.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn3.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn4.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn5.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn6.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn7.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn8.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn9.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn10.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn11.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn12.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn13.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn14.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn15.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn16.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn17.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn18.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn19.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn20.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn21.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn22.Glyph", Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn24.Glyph", Format::Glyph, 144, 35, JpegGroup::None, 0},
    {"BitBtn25.Glyph", Format::Glyph, 43, 44, JpegGroup::None, 0},
    {"Image15.Picture", Format::Png, 444, 306, JpegGroup::None, 0},
    {"Ashvane主题诗.Picture", Format::Png, 442, 624, JpegGroup::None, 0},
    {"Belisse主题诗.Picture", Format::Png, 442, 624, JpegGroup::None, 0},
    {"Zephrine主题诗.Picture", Format::Png, 442, 624, JpegGroup::None, 0},
    {"Arvenel主题诗.Picture", Format::Png, 442, 624, JpegGroup::None, 0},
    {"Arvenel2.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Arvenel3.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Arvenel4.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image4.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image5.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image6.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image7.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image8.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image9.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image10.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image11.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image12.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image13.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image14.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image16.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image17.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image18.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image19.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image20.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image21.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image22.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image23.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image24.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image25.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image26.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image27.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image30.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image31.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image32.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image28.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image33.Picture", Format::Png, 213, 58, JpegGroup::None, 0},
    {"Arvenel1.Picture", Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image34.Picture", Format::Png, 364, 102, JpegGroup::None, 0},
    {"Image3.Picture", Format::Png, 45, 45, JpegGroup::None, 0},
    {"BitBtn26.Glyph", Format::Glyph, 45, 45, JpegGroup::None, 0},
    {"BitBtn23.Glyph", Format::Glyph, 65, 65, JpegGroup::None, 0},
    {"BitBtn27.Glyph", Format::Glyph, 144, 35, JpegGroup::None, 0},
}};

// The pictures exist at two scales: 1, the catalogue's own size, and 2,
// painted at twice the linear size for screens of twice the density.
inline constexpr int kScales[] = {1, 2};

struct PixelSize {
    int width;
    int height;
    constexpr bool operator==(const PixelSize&) const = default;
};

// The size of the entry's picture at `scale`.
constexpr PixelSize sizeAt(const AssetEntry& a, int scale) { return {a.width * scale, a.height * scale}; }

// The control whose picture the entry is: "Image4" of "Image4.Picture".
constexpr std::string_view controlNameOf(const AssetEntry& a) { return a.key.substr(0, a.key.find('.')); }

// What the picture shows: the role of its control. Every key names a control
// of the design (checked in cast.cpp).
constexpr Role roleOf(const AssetEntry& a) { return kDesign[findControl(controlNameOf(a))].role; }

constexpr const AssetEntry* findAsset(std::string_view key)
{
    for (const AssetEntry& a : kCatalogue)
        if (a.key == key)
            return &a;
    return nullptr;
}

}  // namespace vm::design
