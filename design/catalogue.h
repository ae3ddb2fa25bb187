#pragma once
// The 92 picture assets of the window design, in the design's creation order:
// key, subject, stored format, pixel size and, for JPEG pictures, the marker group
// and restart interval of the stream. The forge writes exactly these, and
// the conformance tests read the bytes back against this table.

#include <array>
#include <string_view>

namespace vm::design {

enum class Format { Jpeg, Png, Bmp, Glyph };

// Group A: JFIF APP0 + APP12 + Adobe APP14, no restart interval, optimised
// Huffman tables. Group B: Exif APP1 + Photoshop APP13 + XMP APP1 + Adobe
// APP14, restart interval in MCUs.
enum class JpegGroup { None, A, B };

// What a picture shows; the forge picks its painter by this.
enum class Subject {
    PortraitHint, Portrait, Frame, PoemGlyph, WeaponUnderlay, CharacterGlyph, ProfileGlyph,
    WeaponBackdrop, ThemePoem, WeaponPicture, WeaponLabel, WeaponHint, ReturnUnderlay,
    ReturnGlyph, ExitGlyph, WeaponGlyph,
};

struct AssetEntry {
    std::string_view key;  // "<control>.Picture" or "<control>.Glyph", UTF-8
    Subject subject;
    Format format;
    int width;
    int height;
    JpegGroup group;
    int restartInterval;  // MCUs; 0 for none
};

inline constexpr std::array<AssetEntry, 92> kCatalogue = {{
    {"Image29.Picture", Subject::PortraitHint, Format::Png, 363, 102, JpegGroup::None, 0},
    {"Mirel.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Ashvane.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Belisse.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Arvenel.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Pellin.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Odrec.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Grimmard.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Salvek.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Brennic.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Morlane.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Liselle.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Vorcath.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Carissel.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Drusk.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Nymbra.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Fennick.Picture", Subject::Portrait, Format::Jpeg, 500, 370, JpegGroup::A, 0},
    {"Evrard.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"Halcombe.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Roderan.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Tessaly.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Quenna.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::A, 0},
    {"Zephrine.Picture", Subject::Portrait, Format::Jpeg, 500, 371, JpegGroup::B, 63},
    {"背景.Picture", Subject::Frame, Format::Png, 1024, 640, JpegGroup::None, 0},
    {"Image1.Picture", Subject::PoemGlyph, Format::Bmp, 144, 35, JpegGroup::None, 0},
    {"Image2.Picture", Subject::WeaponUnderlay, Format::Png, 144, 35, JpegGroup::None, 0},
    {"BitBtn1.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn2.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn3.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn4.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn5.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn6.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn7.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn8.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn9.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn10.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn11.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn12.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn13.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn14.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn15.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn16.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn17.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn18.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn19.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn20.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn21.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn22.Glyph", Subject::CharacterGlyph, Format::Glyph, 50, 50, JpegGroup::None, 0},
    {"BitBtn24.Glyph", Subject::PoemGlyph, Format::Glyph, 144, 35, JpegGroup::None, 0},
    {"BitBtn25.Glyph", Subject::ProfileGlyph, Format::Glyph, 43, 44, JpegGroup::None, 0},
    {"Image15.Picture", Subject::WeaponBackdrop, Format::Png, 444, 306, JpegGroup::None, 0},
    {"Ashvane主题诗.Picture", Subject::ThemePoem, Format::Png, 442, 624, JpegGroup::None, 0},
    {"Belisse主题诗.Picture", Subject::ThemePoem, Format::Png, 442, 624, JpegGroup::None, 0},
    {"Zephrine主题诗.Picture", Subject::ThemePoem, Format::Png, 442, 624, JpegGroup::None, 0},
    {"Arvenel主题诗.Picture", Subject::ThemePoem, Format::Png, 442, 624, JpegGroup::None, 0},
    {"Arvenel2.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Arvenel3.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Arvenel4.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image4.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image5.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image6.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image7.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image8.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image9.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image10.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image11.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image12.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image13.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image14.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image16.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image17.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image18.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image19.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image20.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image21.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image22.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image23.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image24.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image25.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image26.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image27.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Image30.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image31.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image32.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image28.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image33.Picture", Subject::WeaponLabel, Format::Png, 213, 58, JpegGroup::None, 0},
    {"Arvenel1.Picture", Subject::WeaponPicture, Format::Jpeg, 440, 311, JpegGroup::B, 55},
    {"Image34.Picture", Subject::WeaponHint, Format::Png, 364, 102, JpegGroup::None, 0},
    {"Image3.Picture", Subject::ReturnUnderlay, Format::Png, 45, 45, JpegGroup::None, 0},
    {"BitBtn26.Glyph", Subject::ReturnGlyph, Format::Glyph, 45, 45, JpegGroup::None, 0},
    {"BitBtn23.Glyph", Subject::ExitGlyph, Format::Glyph, 65, 65, JpegGroup::None, 0},
    {"BitBtn27.Glyph", Subject::WeaponGlyph, Format::Glyph, 144, 35, JpegGroup::None, 0},
}};

constexpr const AssetEntry* findAsset(std::string_view key)
{
    for (const AssetEntry& a : kCatalogue)
        if (a.key == key)
            return &a;
    return nullptr;
}

}  // namespace vm::design
