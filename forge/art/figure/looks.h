#pragma once
// The roster of the 22 characters as the figure painter sees them: build,
// face, hair, costume, head-wear, prop and the scene behind them. One row per
// character; the painter turns a row into a portrait or a thumbnail.

#include <array>
#include <cstdint>
#include <cstddef>
#include <string_view>

#include "design/cast.h"

namespace vm::forge::figart {

// clang-format off
enum class Sex { Female, Male };
enum class Build { Slim, Average, Broad, Count };
enum class Expression { Gentle, Calm, Stern, Cold, Grin, Determined, Sly, Count };

// The families of parts below are painted through tables indexed by variant
// (variant_table.h); each enum ends with Count, the number of its variants.

// Hair that falls behind the head and body, and the locks it lays over the
// chest.
enum class BackHair { None, Short, Long, Wavy, Ponytail, LowBun, TwinBuns, Braid, Topknot, Plaits, Count };
// Hair over the forehead.
enum class Fringe { Swept, Parted, Blunt, Spiky, Messy, Slick, Bald, Count };

enum class Outfit { CrossRobe, HighCoat, Armour, Dress, ScholarRobe, Leather, OpenVest, Tunic, Regal, Count };
enum class Headwear {
    None, Circlet, Hairpin, Flower, FlowerCrown, StrawHat, HornedHelm, Headband, Crown, SilverCrown, Bandana, Count
};
enum class Beard { None, Stubble, Moustache, Goatee, Full, Count };
enum class Mark { None, Scar, WarPaint, Glasses, Mole, Tattoo, Count };

// What the figure carries: long weapons are slung behind the back, small
// things are held in front of the chest.
enum class Prop {
    None, Sword, Halberd, Fan, Dagger, Bird, FlowerSprig, Gourd, Greatsword, WineBowl, Spear, GoStone,
    Pipa, Axe, Insects, Vial, Lance, Book, Sceptre, RaisedSword, Count
};

// The painted world behind the figure.
enum class Celestial { None, Moon, Crescent, Sun, Lantern, Count };
enum class FarLayer { Mountains, Hills, Rooftops, Forest, Bamboo, Shelves, Pillars, Lanterns, Castle, Lake, Dunes, Count };
enum class Particles { None, Snow, Embers, Petals, Fireflies, Rain, Leaves, Stars, Motes, Count };
// clang-format on

struct Palette {
    std::uint32_t skin, hair, hairShine, eyes, primary, secondary, trim, line;
};

struct Backdrop {
    std::uint32_t top, bottom;  // sky gradient
    Celestial celestial;
    std::uint32_t light;  // moon, sun or lantern colour; also the glow behind the figure
    FarLayer far;
    std::uint32_t farColour;
    Particles particles;
    std::uint32_t particleColour;
};

struct Look {
    Sex sex;
    Build build;
    int age;  // years; decides how youthful the face is drawn
    Expression expression;
    BackHair back;
    Fringe fringe;
    Outfit outfit;
    Headwear headwear;
    Beard beard;
    Mark mark;
    Prop prop;
    Palette colours;
    Backdrop scene;
    bool figureLeft;             // figure on the left and name on the right
    double tilt;                 // head tilt in degrees, positive leans right
    design::CastIndex who = -1;  // the cast row painted: the row's own position
};

// The rows with each one's position in `who`, so a row reaches its cast
// member (name, epithet, button) without repeating them. A table with a row
// too many or too few is an array of another size: it does not compile.
template <std::size_t N>
consteval std::array<Look, N> numbered(const Look (&rows)[N])
{
    std::array<Look, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = rows[i];
        out[i].who = static_cast<design::CastIndex>(i);
    }
    return out;
}

namespace detail {
namespace look_codes {
using S = Sex;
using B = Build;
using E = Expression;
using BH = BackHair;
using F = Fringe;
using O = Outfit;
using H = Headwear;
using Bd = Beard;
using M = Mark;
using P = Prop;
using C = Celestial;
using FL = FarLayer;
using Pt = Particles;
}  // namespace look_codes

using namespace look_codes;

// Row i paints the character of row i of the cast (design/cast.h), in the
// order of their buttons; the comment over each row names them.
// Palette: skin, hair, hair shine, eyes, costume primary, secondary, trim, line.
// Backdrop: sky top, bottom, celestial, light, far layer, its colour, particles, their colour.
// clang-format off
inline constexpr std::array<Look, design::kCastCount> kLooks = numbered({
    // Arvenel
    {S::Male, B::Average, 20, E::Determined, BH::Ponytail, F::Swept, O::HighCoat, H::None,
     Bd::None, M::None, P::Sword,
     {0xF3D9C4, 0x1E2F5C, 0x7FA8E8, 0x4FA3E0, 0xE9EEF6, 0x2C4E8A, 0xC9D6EA, 0x14203F},
     {0x0E1A3A, 0x4D6FA3, C::Moon, 0xE8F0FF, FL::Mountains, 0x22355F, Pt::Snow, 0xFFFFFF}, false, -3},
    // Nymbra
    {S::Female, B::Slim, 23, E::Sly, BH::Plaits, F::Parted, O::Leather, H::SilverCrown,
     Bd::None, M::WarPaint, P::Insects,
     {0xEAC8B0, 0x1A2A2E, 0x4A8A8A, 0xC8A020, 0x1E2A4A, 0x3A7A6A, 0xD8DCE6, 0x0A1214},
     {0x0E2A24, 0x3A6A4A, C::None, 0x9AF0B0, FL::Forest, 0x0A1E18, Pt::Fireflies, 0xB0FF9A}, true, -4},
    // Grimmard
    {S::Male, B::Broad, 38, E::Stern, BH::Short, F::Slick, O::Armour, H::None,
     Bd::Full, M::Scar, P::Greatsword,
     {0xDDB08E, 0x6E6E74, 0xB8B8C0, 0x5A4A3A, 0x4A4E58, 0x6E1E22, 0xB89A5A, 0x1A1A20},
     {0x2A2E38, 0x6A7486, C::None, 0xC8D0E0, FL::Castle, 0x1C2028, Pt::Rain, 0xB8C4D8}, true, 0},
    // Liselle
    {S::Female, B::Average, 24, E::Gentle, BH::LowBun, F::Swept, O::Regal, H::Hairpin,
     Bd::None, M::Mole, P::FlowerSprig,
     {0xF6D8C4, 0x5A2A1E, 0xB06A4A, 0xB07A2A, 0x7A1E2E, 0xF0E0C8, 0xD8B050, 0x2E0E0E},
     {0xF0D8C0, 0xC88A8A, C::None, 0xFFF0E0, FL::Forest, 0x8A4A4A, Pt::Petals, 0xE84A5A}, true, 3},
    // Salvek
    {S::Male, B::Broad, 40, E::Grin, BH::Topknot, F::Messy, O::OpenVest, H::None,
     Bd::Full, M::None, P::WineBowl,
     {0xD29C74, 0x221A16, 0x5A4A40, 0x6A3A1A, 0x7A4A24, 0xB0702E, 0xD8C49A, 0x1E120C},
     {0x3A1E10, 0xC8722E, C::Lantern, 0xFFB04A, FL::Lanterns, 0x5A2A12, Pt::Motes, 0xFFD090}, false,
     -6},
    // Mirel
    {S::Female, B::Slim, 17, E::Gentle, BH::Wavy, F::Parted, O::Tunic, H::FlowerCrown,
     Bd::None, M::None, P::Bird,
     {0xF6DCC8, 0x8A5330, 0xE0A574, 0x4C9A4A, 0x5E8F45, 0xD8E6B8, 0xE6C86A, 0x3B2414},
     {0xBFE3A8, 0x3F7A3A, C::Sun, 0xFFF6C8, FL::Forest, 0x2F5A2C, Pt::Motes, 0xFFF6B0}, false, 4},
    // Tessaly
    {S::Female, B::Slim, 22, E::Cold, BH::Long, F::Blunt, O::HighCoat, H::Circlet,
     Bd::None, M::None, P::None,
     {0xF8E6E0, 0xDCE4F0, 0xFFFFFF, 0x5AA0D0, 0x1E2A4A, 0x8AA0C8, 0xC8D4E8, 0x2A3A5A},
     {0x2A2E4A, 0x9AA8C8, C::None, 0xE0E8FF, FL::Mountains, 0x4A5270, Pt::Snow, 0xFFFFFF}, false, -2},
    // Quenna
    {S::Female, B::Average, 21, E::Determined, BH::Ponytail, F::Swept, O::Tunic,
     H::Headband, Bd::None, M::None, P::RaisedSword,
     {0xF4D2B8, 0xA8401E, 0xF08A50, 0x7A4A20, 0xE8E0D0, 0x3A5A4A, 0xC8302A, 0x3A1408},
     {0x9AC8A0, 0x2A5A3A, C::None, 0xF0FFE0, FL::Bamboo, 0x1E4A2E, Pt::Leaves, 0xA8D890}, true, -6},
    // Roderan
    {S::Male, B::Broad, 42, E::Stern, BH::Short, F::Slick, O::Regal, H::Crown,
     Bd::Moustache, M::None, P::Sceptre,
     {0xE0B896, 0x2A2220, 0x8A8480, 0x3A3A3A, 0x6A0E16, 0xE8D8B8, 0xE0B040, 0x140A08},
     {0x2A0A0E, 0xA0302A, C::None, 0xFFD070, FL::Pillars, 0x3A0E10, Pt::None, 0xFFFFFF}, true, 0},
    // Halcombe
    {S::Male, B::Average, 55, E::Calm, BH::Long, F::Slick, O::ScholarRobe, H::None,
     Bd::Goatee, M::Glasses, P::Book,
     {0xE8C8AA, 0xB8B4B0, 0xF0F0F0, 0x4A4A3A, 0x2A3A5A, 0x8A6A3A, 0xD8C08A, 0x1A1A22},
     {0x1E160E, 0x7A5A34, C::Lantern, 0xFFD890, FL::Shelves, 0x3A2616, Pt::Motes, 0xFFE0A0}, false,
     -2},
    // Zephrine
    {S::Female, B::Slim, 19, E::Sly, BH::Ponytail, F::Blunt, O::Leather, H::None,
     Bd::None, M::WarPaint, P::Dagger,
     {0xEFD2C8, 0x1A1428, 0x8E6BD8, 0xA066E8, 0x221B33, 0x5B3A8E, 0xB9A6E8, 0x0C0814},
     {0x07060F, 0x3A2A5E, C::Crescent, 0xD8CCFF, FL::Rooftops, 0x120E20, Pt::Stars, 0xE0D8FF}, true, -5},
    // Belisse
    {S::Female, B::Slim, 18, E::Gentle, BH::Long, F::Parted, O::Dress, H::Hairpin, Bd::None,
     M::None, P::Fan,
     {0xFBE3D6, 0x7FC9C0, 0xE6FFFA, 0x35A596, 0xF7F4EE, 0x7CC8BC, 0xD9B56A, 0x2F5D62},
     {0x9FC7E8, 0xF6D9E4, C::Sun, 0xFFE2C8, FL::Hills, 0xB9C9DD, Pt::Petals, 0xF7B8CC}, false, 5},
    // Ashvane
    {S::Male, B::Broad, 23, E::Grin, BH::Short, F::Spiky, O::Armour, H::Headband, Bd::None,
     M::None, P::Halberd,
     {0xE8BE9C, 0xB3261E, 0xFF8A4C, 0xF2A33A, 0x2A1A1A, 0x9E1F1A, 0xE8B04A, 0x3A0E0A},
     {0x3A0A08, 0xF08A2C, C::Sun, 0xFFC36A, FL::Castle, 0x2B0E0B, Pt::Embers, 0xFFB347}, true, 4},
    // Brennic
    {S::Male, B::Broad, 30, E::Calm, BH::Short, F::Parted, O::HighCoat, H::None, Bd::None,
     M::None, P::Spear,
     {0xE0B896, 0x4A3424, 0x8A6A50, 0x5A6A4A, 0x3E5A3A, 0x2A3A26, 0xC0A060, 0x1A2216},
     {0x6A5A4A, 0xD8B888, C::None, 0xFFE0B0, FL::Mountains, 0x3A3A30, Pt::None, 0xFFFFFF}, true, 0},
    // Odrec
    {S::Male, B::Average, 33, E::Sly, BH::Short, F::Messy, O::CrossRobe, H::StrawHat,
     Bd::Stubble, M::None, P::Gourd,
     {0xE2B998, 0x3B2A20, 0x7A5A44, 0x8A6A3A, 0x6F7F8C, 0x3E4A56, 0xC8B68A, 0x1E1612},
     {0x5A4A78, 0xF0A86A, C::Sun, 0xFFD08A, FL::Mountains, 0x4A3A52, Pt::Leaves, 0xC86A3A}, false, 6},
    // Fennick
    {S::Female, B::Slim, 20, E::Calm, BH::Braid, F::Swept, O::CrossRobe, H::None, Bd::None,
     M::None, P::Vial,
     {0xF8E0D0, 0xC8B08A, 0xF6ECD0, 0x5A8AB0, 0xF4F4EE, 0x6AA88A, 0x3A7A5A, 0x4A3A28},
     {0xD8EEE0, 0x8ABFA0, C::None, 0xFFFFF0, FL::Bamboo, 0x6A9A7A, Pt::Leaves, 0x7AB07A}, false, 3},
    // Carissel
    {S::Female, B::Slim, 22, E::Calm, BH::Long, F::Blunt, O::CrossRobe, H::Hairpin,
     Bd::None, M::None, P::Pipa,
     {0xF8E2D4, 0x141216, 0x5A5470, 0x6A7A9A, 0xC8B8E0, 0x8A78B8, 0xE8E0F0, 0x1A1620},
     {0x1A2240, 0x6A7AA8, C::Moon, 0xFFF6E0, FL::Lake, 0x2A3A5A, Pt::Fireflies, 0xE8F0A0}, true, 5},
    // Morlane
    {S::Male, B::Slim, 28, E::Calm, BH::Long, F::Parted, O::ScholarRobe, H::Hairpin,
     Bd::None, M::None, P::GoStone,
     {0xF0D2BA, 0x121418, 0x4A5A70, 0x3A3A4A, 0x3C4A6A, 0xDCE0E8, 0x9AA8C0, 0x0A0C12},
     {0x9AA8B8, 0xDCE2E6, C::None, 0xFFFFFF, FL::Bamboo, 0x4A6A5A, Pt::None, 0xFFFFFF}, false, -3},
    // Vorcath
    {S::Male, B::Broad, 35, E::Cold, BH::Long, F::Slick, O::Armour, H::HornedHelm,
     Bd::None, M::Tattoo, P::Axe,
     {0xD8CCC8, 0xE8E8F0, 0xFFFFFF, 0xE8202A, 0x18141A, 0x5A0A10, 0xA02A2A, 0x080608},
     {0x120608, 0x8A1E16, C::Moon, 0xFF5A3A, FL::Castle, 0x0C0406, Pt::Embers, 0xFF4A2A}, false, 0},
    // Pellin
    {S::Female, B::Slim, 15, E::Gentle, BH::TwinBuns, F::Blunt, O::Dress, H::Flower,
     Bd::None, M::None, P::FlowerSprig,
     {0xFCE6D8, 0xE8C06A, 0xFFF1B8, 0x9A6A3A, 0xF4A9B8, 0xFFF4EC, 0xE36A86, 0x6A4018},
     {0xA8D8F0, 0xE8F4C8, C::None, 0xFFFFFF, FL::Hills, 0x9CC97A, Pt::Petals, 0xFFFFFF}, true, -4},
    // Evrard
    {S::Male, B::Average, 21, E::Determined, BH::Short, F::Swept, O::Armour, H::Circlet,
     Bd::None, M::None, P::Lance,
     {0xF4D4B8, 0xE8C050, 0xFFF0A0, 0x3A7AD8, 0xE8E4DA, 0x2A4A9A, 0xE0B040, 0x3A2A10},
     {0x4A8AE0, 0xD8ECFF, C::Sun, 0xFFFFE0, FL::Castle, 0x8AA0C8, Pt::None, 0xFFFFFF}, true, 2},
    // Drusk
    {S::Male, B::Broad, 36, E::Stern, BH::None, F::Bald, O::OpenVest, H::Bandana, Bd::Goatee,
     M::Scar, P::Axe,
     {0xB07A52, 0x2A1A10, 0x6A4A30, 0x8A5A2A, 0x5A3A22, 0x8A6A4A, 0xC8A070, 0x1A0E06},
     {0x7A3A22, 0xE8A05A, C::Sun, 0xFFC070, FL::Dunes, 0x8A4A2A, Pt::Motes, 0xF0C090}, false, -2},
});
// clang-format on
}  // namespace detail

using detail::kLooks;

// The member of the cast that `look` paints: their name, epithet and button.
constexpr const design::CastMember& castOf(const Look& look)
{
    return design::kCast[static_cast<std::size_t>(look.who)];
}

// The row of `name`, or nullptr: for names that arrive at run time.
constexpr const Look* findLook(std::string_view name)
{
    for (const Look& look : kLooks)
        if (castOf(look).name == name)
            return &look;
    return nullptr;
}

}  // namespace vm::forge::figart
