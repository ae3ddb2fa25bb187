#pragma once
// The sixteen weapons of the four protagonists: the name lettered on each
// weapon label and the kind of weapon its design picture shows.

#include <array>
#include <string_view>

namespace vm::forge {

enum class WeaponKind {
    Sword, Saber, Bow, Greatsword,
    Halberd, TwinBlades, Spear, Hammer,
    Fan, Flute, Staff, Bells,
    Dagger, Scythe, ChainWhip, Crossbow,
};

struct WeaponArt {
    std::string_view protagonist;  // portrait name
    int slot;                      // 1 (top) to 4 (bottom)
    std::string_view labelKey;     // weapon label picture
    std::string_view pictureKey;   // weapon design picture
    std::string_view name;         // lettered on the label, UTF-8
    WeaponKind kind;
};

inline constexpr std::array<WeaponArt, 16> kWeaponArt = {{
    {"Arvenel", 1, "Image4.Picture", "Arvenel1.Picture", "凌霜剑", WeaponKind::Sword},
    {"Arvenel", 2, "Image33.Picture", "Arvenel2.Picture", "逐月刀", WeaponKind::Saber},
    {"Arvenel", 3, "Image6.Picture", "Arvenel3.Picture", "惊鸿弓", WeaponKind::Bow},
    {"Arvenel", 4, "Image7.Picture", "Arvenel4.Picture", "玄铁重剑", WeaponKind::Greatsword},
    {"Ashvane", 1, "Image20.Picture", "Image16.Picture", "焚天戟", WeaponKind::Halberd},
    {"Ashvane", 2, "Image21.Picture", "Image17.Picture", "赤焰双刃", WeaponKind::TwinBlades},
    {"Ashvane", 3, "Image22.Picture", "Image18.Picture", "烈风枪", WeaponKind::Spear},
    {"Ashvane", 4, "Image23.Picture", "Image19.Picture", "炎龙锤", WeaponKind::Hammer},
    {"Belisse", 1, "Image12.Picture", "Image10.Picture", "流云扇", WeaponKind::Fan},
    {"Belisse", 2, "Image5.Picture", "Image8.Picture", "青鸾笛", WeaponKind::Flute},
    {"Belisse", 3, "Image13.Picture", "Image9.Picture", "月华杖", WeaponKind::Staff},
    {"Belisse", 4, "Image14.Picture", "Image11.Picture", "星落铃", WeaponKind::Bells},
    {"Zephrine", 1, "Image24.Picture", "Image28.Picture", "影舞匕", WeaponKind::Dagger},
    {"Zephrine", 2, "Image25.Picture", "Image30.Picture", "夜岚镰", WeaponKind::Scythe},
    {"Zephrine", 3, "Image26.Picture", "Image31.Picture", "幽冥链", WeaponKind::ChainWhip},
    {"Zephrine", 4, "Image27.Picture", "Image32.Picture", "绝影弩", WeaponKind::Crossbow},
}};

}  // namespace vm::forge
