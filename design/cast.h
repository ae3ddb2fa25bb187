#pragma once
// The cast: the 22 characters in button order (BitBtn1 first) with their
// role, button, portrait, epithet and, for a supporting character, profile,
// and for each of the four protagonists its colours, theme poem and four
// weapons. Every character fact the program
// and the forge use is written here once; the gallery, the detail panel and
// the painter read it. Rows are checked against the window design and the
// picture catalogue when this builds (cast.cpp).

#include <array>
#include <cstdint>
#include <string_view>

#include "design/catalogue.h"
#include "design/design_table.h"

namespace vm::design {

enum class CastRole : std::uint8_t { Protagonist, Supporting };

// The role as the archive names it.
constexpr std::string_view roleName(CastRole role) { return role == CastRole::Protagonist ? "主角" : "配角"; }

// The fields of a supporting character's profile card, by label, in the
// order of the card's lines.
inline constexpr int kProfileFieldCount = 7;
inline constexpr std::array<std::u16string_view, kProfileFieldCount> kProfileLabels = {
    u"性别", u"年龄", u"好友", u"种族", u"身份", u"性格", u"喜好",
};

// One value per label of kProfileLabels, the literal UTF-16 the card shows;
// all empty for a character whose profile the archive does not hold (every
// protagonist, and three of the supporting characters).
using Profile = std::array<std::u16string_view, kProfileFieldCount>;

struct CastMember {
    std::string_view name;  // also the name of the portrait control
    CastRole role;
    ControlId button;  // the character button that selects them
    ControlId portrait;
    std::string_view epithet;  // a short title lettered under the name, UTF-8
    Profile profile;

    constexpr bool hasProfile() const { return !profile[0].empty(); }
};

// A row of kCast: button number - 1.
using CastIndex = int;
inline constexpr int kCastCount = 22;

namespace detail {
consteval CastMember member(std::string_view button, std::string_view name, CastRole role, std::string_view epithet,
                            Profile profile = {})
{
    return {name, role, controlId(button), controlId(name), epithet, profile};
}
inline constexpr CastRole kLead = CastRole::Protagonist;
inline constexpr CastRole kSupport = CastRole::Supporting;
}  // namespace detail

inline constexpr std::array<CastMember, kCastCount> kCast = {{
    detail::member("BitBtn1", "Arvenel", detail::kLead, "霜剑游侠"),
    detail::member("BitBtn2", "Nymbra", detail::kSupport, "蛊影幽兰",
                   {u"女", u"不明", u"旧识", u"人", u"不明", u"爱恨分明、执着", u"养蛊"}),
    detail::member("BitBtn3", "Grimmard", detail::kSupport, "忠义卫士",
                   {u"男", u"不明", u"主上、旧识", u"人", u"不明", u"忠心耿耿", u"为主上尽力效命"}),
    detail::member("BitBtn4", "Liselle", detail::kSupport, "柔中带刚",
                   {u"女", u"24", u"丈夫、儿子", u"人", u"出生世家", u"内柔外刚", u"自然、动物"}),
    detail::member("BitBtn5", "Salvek", detail::kSupport, "豪饮狂客",
                   {u"男", u"40", u"Odrec", u"人", u"Kaldreth之一", u"豪放不羁", u"和Odrec喝酒"}),
    detail::member("BitBtn6", "Mirel", detail::kSupport, "林间知音",
                   {u"女", u"不明", u"不明", u"人", u"不明", u"不明", u"自然、动物"}),
    detail::member("BitBtn7", "Tessaly", detail::kSupport, "冰心凛然",
                   {u"女", u"22", u"不明", u"人", u"Varrow世家", u"冷淡、严肃", u"不明"}),
    detail::member("BitBtn8", "Quenna", detail::kSupport, "执剑之心",
                   {u"女", u"21", u"不明", u"人", u"不明", u"坚毅、执着", u"剑"}),
    detail::member("BitBtn9", "Roderan", detail::kSupport, "威严领主",
                   {u"男", u"42", u"不明", u"人", u"不明", u"威严", u"不明"}),
    detail::member("BitBtn10", "Halcombe", detail::kSupport, "博览典籍",
                   {u"男", u"不明", u"Morlane", u"人", u"Kaldreth之一", u"睿智", u"参阅典籍"}),
    detail::member("BitBtn11", "Zephrine", detail::kLead, "夜岚影刃"),
    detail::member("BitBtn12", "Belisse", detail::kLead, "流云仙子"),
    detail::member("BitBtn13", "Ashvane", detail::kLead, "赤焰战魂"),
    detail::member("BitBtn14", "Brennic", detail::kSupport, "沉稳如山",
                   {u"男", u"不明", u"不明", u"人", u"Kaldreth之一", u"处事沉稳", u"不明"}),
    detail::member("BitBtn15", "Odrec", detail::kSupport, "云游酒客",
                   {u"男", u"不明", u"不明", u"人", u"Kaldreth之一", u"随性", u"喝酒、云游"}),
    detail::member("BitBtn16", "Fennick", detail::kSupport, "寡言医者",
                   {u"女", u"不明", u"Kaldreth", u"人", u"Kaldreth之一", u"寡言", u"医药"}),
    detail::member("BitBtn17", "Carissel", detail::kSupport, "弦上清音",
                   {u"女", u"不明", u"不明", u"人", u"Kaldreth之一", u"淡然", u"雅乐"}),
    detail::member("BitBtn18", "Morlane", detail::kSupport, "静思弈者",
                   {u"男", u"不明", u"Halcombe", u"人", u"Kaldreth之一", u"沉稳", u"对弈、静思"}),
    detail::member("BitBtn19", "Vorcath", detail::kSupport, "冥焰魔将"),
    detail::member("BitBtn20", "Pellin", detail::kSupport, "纯心少女",
                   {u"女", u"不明", u"不明", u"不明", u"不明", u"善良、单纯", u"自然、人"}),
    detail::member("BitBtn21", "Evrard", detail::kSupport, "金甲骑士"),
    detail::member("BitBtn22", "Drusk", detail::kSupport, "荒原猛士"),
}};

// Row of the character called `name`; an unknown name does not compile.
consteval CastIndex castIndex(std::string_view name)
{
    for (int i = 0; i < kCastCount; ++i)
        if (kCast[i].name == name)
            return i;
    throw "no character of that name";
}

// The cast in the creation order of their portraits (Mirel first, Zephrine
// last): the order in which the profile button reads them.
inline constexpr std::array<CastIndex, kCastCount> kRoster = [] {
    std::array<CastIndex, kCastCount> roster{};
    int n = 0;
    for (ControlId id = 0; id < kControlCount; ++id)
        for (CastIndex i = 0; i < kCastCount; ++i)
            if (kCast[i].portrait == id)
                roster[n++] = i;
    return roster;
}();

// The supporting characters in the order the profile button looks for a
// selected one before it decides to show its notice.
inline constexpr std::array<CastIndex, 18> kProfileLookupOrder = {
    castIndex("Pellin"),  castIndex("Mirel"),   castIndex("Odrec"),   castIndex("Grimmard"), castIndex("Salvek"),
    castIndex("Brennic"), castIndex("Morlane"), castIndex("Liselle"), castIndex("Carissel"), castIndex("Drusk"),
    castIndex("Nymbra"),  castIndex("Fennick"), castIndex("Evrard"),  castIndex("Halcombe"), castIndex("Roderan"),
    castIndex("Tessaly"), castIndex("Quenna"),  castIndex("Vorcath"),
};

// Run-time lookups; nullptr when nobody matches.
constexpr const CastMember* findCast(std::string_view name)
{
    for (const CastMember& c : kCast)
        if (c.name == name)
            return &c;
    return nullptr;
}
constexpr const CastMember* castOfButton(ControlId button)
{
    for (const CastMember& c : kCast)
        if (c.button == button)
            return &c;
    return nullptr;
}

// The catalogue row of a character's portrait (its size: Fennick's is one
// row shorter than the others).
constexpr const AssetEntry& portraitAsset(const CastMember& c)
{
    for (const AssetEntry& a : kCatalogue)
        if (roleOf(a) == Role::Portrait && controlNameOf(a) == c.name)
            return a;
    throw "no portrait in the catalogue";
}

// --- The protagonists ---------------------------------------------------

// Colours as 0xRRGGBB.
struct ProtagonistColours {
    std::uint32_t ink;                      // darkest tone: lettering and line work
    std::uint32_t main;                     // the protagonist's colour
    std::uint32_t accent;                   // highlights, glows
    std::uint32_t paper;                    // the tint of the paper of poem and weapon sheets
    std::uint32_t nameGlow;                 // the glow behind the weapon names
    std::uint32_t nameInkTop, nameInkFoot;  // the weapon names' ink, top to foot
};

struct ThemePoem {
    ControlId picture;
    std::string_view heading;               // as the picture letters it, UTF-8
    std::array<std::string_view, 4> verse;  // four lines of seven characters, UTF-8
};

// clang-format off
enum class WeaponKind : std::uint8_t {
    Sword, Saber, Bow, Greatsword,
    Halberd, TwinBlades, Spear, Hammer,
    Fan, Flute, Staff, Bells,
    Dagger, Scythe, ChainWhip, Crossbow,
};
// clang-format on
inline constexpr int kWeaponKindCount = 16;

struct SheetPoint {
    double x, y;
};

// A named part of the weapon, with its leader line's end in the weapon's
// own space (centred, before rotation and scale).
struct Callout {
    std::string_view label;  // UTF-8
    SheetPoint at;
};

// How the weapon's design sheet is laid out.
struct SheetLayout {
    double angle;  // degrees, negative rises to the right
    double scale;
    std::string_view length;  // the length line's label, UTF-8
    std::array<Callout, 2> parts;
    SheetPoint detail;  // the spot magnified in the inset, weapon space
};

struct Weapon {
    std::string_view name;  // lettered on its label, UTF-8
    WeaponKind kind;
    std::string_view labelKey;    // the label picture's catalogue key
    std::string_view pictureKey;  // the design sheet's catalogue key
    ControlId label;
    ControlId picture;
    SheetLayout sheet;
};

inline constexpr int kSlotCount = 4;  // weapon slots, 1 (top) to 4 (bottom)

struct Protagonist {
    CastIndex member;  // row of kCast
    ProtagonistColours colours;
    ThemePoem poem;
    std::array<Weapon, kSlotCount> weapons;  // slot 1 (top) first

    constexpr const CastMember& cast() const { return kCast[member]; }
    constexpr std::string_view name() const { return kCast[member].name; }
};

namespace detail {
// The control of catalogue key "<control>.Picture".
consteval ControlId controlOfKey(std::string_view key) { return controlId(key.substr(0, key.find('.'))); }
consteval Weapon weapon(std::string_view name, WeaponKind kind, std::string_view labelKey, std::string_view pictureKey,
                        SheetLayout sheet)
{
    return {name, kind, labelKey, pictureKey, controlOfKey(labelKey), controlOfKey(pictureKey), sheet};
}
consteval ThemePoem poem(std::string_view control, std::string_view heading, std::array<std::string_view, 4> verse)
{
    return {controlId(control), heading, verse};
}
inline constexpr double kDaggerScale = 1.35;
using K = WeaponKind;
}  // namespace detail

// In the order the detail panel's handlers test the protagonists' portraits.
inline constexpr std::array<Protagonist, 4> kProtagonists = {{
    {castIndex("Arvenel"),
     {0x14203F, 0x2C4E8A, 0x9CC4F0, 0xEEF0F0, 0x78B4E6, 0x284678, 0x0E1834},
     detail::poem("Arvenel主题诗", "Arvenel 主题诗",
                  {"霜锋出鞘照寒川", "孤影横江月满天", "一诺千山行不悔", "长歌直上九重烟"}),
     {{
         detail::weapon("凌霜剑", detail::K::Sword, "Image4.Picture", "Arvenel1.Picture",
                        {-12, 1.0, "全长 三尺八寸", {{{"霜纹剑身", {60, 0}}, {"云纹护手", {-62, -30}}}}, {-62, 0}}),
         detail::weapon("逐月刀", detail::K::Saber, "Image33.Picture", "Arvenel2.Picture",
                        {-10, 1.0, "全长 三尺六寸", {{{"月纹", {-20, 0}}, {"刀脊", {100, -28}}}}, {-20, 0}}),
         detail::weapon("惊鸿弓", detail::K::Bow, "Image6.Picture", "Arvenel3.Picture",
                        {-6, 1.0, "弓长 五尺", {{{"弓弰", {172, -20}}, {"鸿羽箭", {-130, 45}}}}, {-130, 40}}),
         detail::weapon("玄铁重剑", detail::K::Greatsword, "Image7.Picture", "Arvenel4.Picture",
                        {-12, 0.95, "全长 五尺二寸", {{{"玄铁符文", {40, 0}}, {"护手", {-44, -40}}}}, {20, 0}}),
     }}},
    {castIndex("Ashvane"),
     {0x3A0E0A, 0x9E1F1A, 0xF5A442, 0xF6E8D6, 0xE87034, 0x802416, 0x360E0A},
     detail::poem("Ashvane主题诗", "Ashvane 主题诗",
                  {"烈焰焚天卷赤云", "长枪破阵扫千军", "丹心未许风尘老", "一啸龙吟四海闻"}),
     {{
         detail::weapon("焚天戟", detail::K::Halberd, "Image20.Picture", "Image16.Picture",
                        {-14, 0.95, "全长 九尺", {{{"月牙刃", {110, -60}}, {"红缨", {76, 40}}}}, {108, -48}}),
         detail::weapon("赤焰双刃", detail::K::TwinBlades, "Image21.Picture", "Image17.Picture",
                        {0, 0.95, "单刃 二尺六寸", {{{"焰纹", {60, -22}}, {"双柄", {-80, 30}}}}, {60, -22}}),
         detail::weapon("烈风枪", detail::K::Spear, "Image22.Picture", "Image18.Picture",
                        {-12, 0.95, "全长 八尺", {{{"枪头", {150, 0}}, {"红缨", {96, 40}}}}, {150, 0}}),
         detail::weapon("炎龙锤", detail::K::Hammer, "Image23.Picture", "Image19.Picture",
                        {-10, 0.95, "全长 五尺", {{{"龙鳞锤首", {118, -20}}, {"锤刺", {176, 0}}}}, {118, -20}}),
     }}},
    {castIndex("Belisse"),
     {0x2F5D62, 0x35A596, 0xF2B5C8, 0xF0F2EA, 0x54B296, 0x165A4E, 0x0A2824},
     detail::poem("Belisse主题诗", "Belisse 主题诗",
                  {"流云轻扇月华明", "青笛一声鸾鸟鸣", "星铃摇落花间露", "愿借春风渡众生"}),
     {{
         detail::weapon("流云扇", detail::K::Fan, "Image12.Picture", "Image10.Picture",
                        {0, 0.9, "扇长 一尺二寸", {{{"流云扇面", {-40, -60}}, {"扇骨", {80, -30}}}}, {-40, -50}}),
         detail::weapon("青鸾笛", detail::K::Flute, "Image5.Picture", "Image8.Picture",
                        {-8, 0.95, "笛长 二尺", {{{"笛孔", {20, 0}}, {"青鸾坠", {170, 60}}}}, {170, 56}}),
         detail::weapon("月华杖", detail::K::Staff, "Image13.Picture", "Image9.Picture",
                        {-12, 0.95, "全长 六尺", {{{"月华珠", {160, -2}}, {"新月", {124, -30}}}}, {155, 0}}),
         detail::weapon("星落铃", detail::K::Bells, "Image14.Picture", "Image11.Picture",
                        {0, 0.95, "铃环 一尺", {{{"铜铃", {-61, 31}}, {"星坠", {30, 54}}}}, {-61, 31}}),
     }}},
    {castIndex("Zephrine"),
     {0x0C0814, 0x5B3A8E, 0xC8B0FF, 0xE8E4EE, 0x9668CC, 0x46286E, 0x1C0E32},
     detail::poem("Zephrine主题诗", "Zephrine 主题诗",
                  {"夜岚无声过重楼", "影随孤月冷如秋", "寒刃不问前尘事", "一点星灯照旧愁"}),
     {{
         detail::weapon("影舞匕", detail::K::Dagger, "Image24.Picture", "Image28.Picture",
                        {-18,
                         1.0,
                         "全长 一尺",
                         {{{"淬影刃", {60 * detail::kDaggerScale, -5}},
                           {"护手", {-28 * detail::kDaggerScale, -20 * detail::kDaggerScale}}}},
                         {-28 * detail::kDaggerScale, 0}}),
         detail::weapon("夜岚镰", detail::K::Scythe, "Image25.Picture", "Image30.Picture",
                        {-8, 0.95, "全长 七尺", {{{"镰刃", {40, -80}}, {"镰首", {128, 0}}}}, {128, -10}}),
         detail::weapon("幽冥链", detail::K::ChainWhip, "Image26.Picture", "Image31.Picture",
                        {-6, 0.95, "链长 一丈", {{{"链节", {14, -6}}, {"镖头", {176, 30}}}}, {170, 30}}),
         detail::weapon("绝影弩", detail::K::Crossbow, "Image27.Picture", "Image32.Picture",
                        {-4, 0.95, "弩长 三尺", {{{"弩臂", {70, -80}}, {"机括", {-56, 30}}}}, {-56, 25}}),
     }}},
}};

// Row of kProtagonists for the protagonist called `name`; any other name
// does not compile.
consteval int protagonistIndex(std::string_view name)
{
    for (int i = 0; i < static_cast<int>(kProtagonists.size()); ++i)
        if (kProtagonists[i].name() == name)
            return i;
    throw "no protagonist of that name";
}

// Run-time lookups; nullptr when nobody matches.
constexpr const Protagonist* findProtagonist(std::string_view name)
{
    for (const Protagonist& p : kProtagonists)
        if (p.name() == name)
            return &p;
    return nullptr;
}

// A weapon with its owner and slot (1 to 4).
struct WeaponRef {
    const Protagonist* owner;
    int slot;
    const Weapon* weapon;
};

// The weapon whose label or design sheet has catalogue key `key`; all
// nullptr and slot 0 when none has.
constexpr WeaponRef findWeapon(std::string_view key)
{
    for (const Protagonist& p : kProtagonists)
        for (int s = 0; s < kSlotCount; ++s)
            if (p.weapons[s].labelKey == key || p.weapons[s].pictureKey == key)
                return {&p, s + 1, &p.weapons[s]};
    return {nullptr, 0, nullptr};
}

}  // namespace vm::design
