/*
 * Holds the window layout as one constant table and derives from it the name lookups, the button
 * captions and the keyboard focus order. Name lookups turn a control's name into its row index,
 * and that index is what the captions, the parent links and the tab order store. The focus order
 * is worked out by the compiler: the windowed rows are counted first, the count sizes the arrays,
 * and a recursive walk then fills them. Since links are plain row numbers, inserting or moving a
 * row shifts the later indices, and the parent numbers written in the table must be changed with
 * it.
 */
#pragma once
// The main window's stored design: its 98 controls in creation order.
// Everything that places, layers, paints or addresses a control reads this
// table; a control is identified by its index here (creation order - 1).

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vm::design {

// Image is the one kind treated as not windowed: the count and the tab walk below test only for
// "not Image". A kind added here therefore joins the tab order without further change, and its
// rows need real tab-order numbers.
enum class Kind : std::uint8_t { Image, BitBtn, Panel, Radio };

// Which property holds the control's picture; the asset key is
// "<name>.Picture" or "<name>.Glyph".
enum class PictureProp : std::uint8_t { None, Picture, Glyph };

// What a control is for. A control's picture shows what its role says, so
// the forge picks a picture's painter by the role of its control.
// clang-format off
enum class Role : std::uint8_t {
    // The underlays are images lying behind a button of their own. Image1 at (664, 599), 153 by
    // 35, sits behind BitBtn24 at (672, 600), 129 by 32; Image2 does the same for BitBtn27 and
    // Image3 for BitBtn26. Moving one of such a pair means moving the other.
    PortraitHint, Portrait, Frame, PoemUnderlay, WeaponUnderlay, ReturnUnderlay,
    AboutButton, CharacterButton, PoemButton, ProfileButton, DetailPanel,
    // These roles occur only on children of Panel1. Sixteen rows are weapon pictures and sixteen
    // are weapon labels, and they largely share the same few rectangles, so their visibility
    // decides which one is seen.
    WeaponBackdrop, ThemePoem, WeaponPicture, WeaponLabel, WeaponHint,
    WeaponSelector, ReturnButton, ExitButton, WeaponButton,
};
// clang-format on

using ControlId = int;
// No row can have this index, so it cannot be mistaken for a control. It is not an index into
// kDesign either, so test for it before looking up a parent's row.
inline constexpr ControlId kWindow = -1;  // parent value meaning the main window

// One row of the table. The rows are aggregate-initialised by position, so a field added or
// reordered here has to be matched in every row; swapping two fields of the same type would still
// compile.
struct ControlDesign {
    // Lookups compare this byte for byte and return the first match, so names must be unique. It
    // must hold no '.', because the catalogue recovers the control's name by cutting its key at
    // the first dot.
    std::string_view name;  // UTF-8; also the Qt object name
    Kind kind;
    // Child rows write the panel's index as the literal 51, which is Panel1's creation number 52
    // less one. A row inserted above Panel1 would leave them pointing at the wrong control unless
    // that number is raised too.
    ControlId parent;              // kWindow or the index of Panel1
    // This is the control's box, not the picture's size, and the two often differ: Image29 is 370
    // by 105 here while its picture is 363 by 102 in the catalogue.
    int left, top, width, height;  // relative to the parent
    // The control's own flag, regardless of its parent's. Image15 is true although Panel1, which
    // contains it, starts false.
    bool visibleAtStart;
    bool enabled;
    // Numbering restarts for each parent: the window's children use 0 to 27 and Panel1's use 0 to
    // 4. Siblings need distinct numbers, since the sort that reads them leaves the order of equal
    // ones unspecified.
    int tabOrder;                   // among windowed siblings; -1 for image controls
    // Every button and radio row names its handler as the control's name plus "Click"; images and
    // the panel leave it empty.
    std::string_view clickHandler;  // empty when the control has none
    // Six rows have None: BitBtn28, Panel1 and the four radio buttons. The other 92 correspond to
    // the entries of the catalogue, so changing this value calls for a matching change there.
    PictureProp picture;
    Role role;
};

// clang-format off
inline constexpr std::array<ControlDesign, 98> kDesign = {{
    {"Image29", Kind::Image, -1, 551, 323, 370, 105, true, true, -1, "", PictureProp::Picture, Role::PortraitHint},  // 1
    {"Mirel", Kind::Image, -1, 488, 199, 497, 370, false, false, -1, "", PictureProp::Picture, Role::Portrait},  // 2
    {"Ashvane", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 3
    {"Belisse", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 4
    {"Arvenel", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 5
    {"Pellin", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 6
    {"Odrec", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 7
    {"Grimmard", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 8
    {"Salvek", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 9
    {"Brennic", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 10
    {"Morlane", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 11
    {"Liselle", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 12
    {"Vorcath", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 13
    {"Carissel", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 14
    {"Drusk", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 15
    {"Nymbra", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 16
    {"Fennick", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 17
    {"Evrard", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 18
    {"Halcombe", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 19
    {"Roderan", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 20
    {"Tessaly", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 21
    {"Quenna", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 22
    {"Zephrine", Kind::Image, -1, 488, 199, 497, 370, false, true, -1, "", PictureProp::Picture, Role::Portrait},  // 23
    {"背景", Kind::Image, -1, 0, 0, 1025, 649, true, true, -1, "", PictureProp::Picture, Role::Frame},  // 24
    {"Image1", Kind::Image, -1, 664, 599, 153, 35, true, true, -1, "", PictureProp::Picture, Role::PoemUnderlay},  // 25
    {"Image2", Kind::Image, -1, 504, 599, 145, 34, true, true, -1, "", PictureProp::Picture, Role::WeaponUnderlay},  // 26
    {"BitBtn28", Kind::BitBtn, -1, 951, 104, 65, 25, true, true, 27, "BitBtn28Click", PictureProp::None, Role::AboutButton},  // 27
    {"BitBtn1", Kind::BitBtn, -1, 56, 173, 65, 60, true, true, 0, "BitBtn1Click", PictureProp::Glyph, Role::CharacterButton},  // 28
    {"BitBtn2", Kind::BitBtn, -1, 277, 392, 65, 60, true, true, 1, "BitBtn2Click", PictureProp::Glyph, Role::CharacterButton},  // 29
    {"BitBtn3", Kind::BitBtn, -1, 189, 392, 65, 60, true, true, 2, "BitBtn3Click", PictureProp::Glyph, Role::CharacterButton},  // 30
    {"BitBtn4", Kind::BitBtn, -1, 93, 392, 65, 60, true, true, 3, "BitBtn4Click", PictureProp::Glyph, Role::CharacterButton},  // 31
    {"BitBtn5", Kind::BitBtn, -1, 5, 392, 65, 60, true, true, 4, "BitBtn5Click", PictureProp::Glyph, Role::CharacterButton},  // 32
    {"BitBtn6", Kind::BitBtn, -1, 5, 299, 65, 60, true, true, 5, "BitBtn6Click", PictureProp::Glyph, Role::CharacterButton},  // 33
    {"BitBtn7", Kind::BitBtn, -1, 93, 299, 65, 60, true, true, 6, "BitBtn7Click", PictureProp::Glyph, Role::CharacterButton},  // 34
    {"BitBtn8", Kind::BitBtn, -1, 189, 299, 65, 60, true, true, 7, "BitBtn8Click", PictureProp::Glyph, Role::CharacterButton},  // 35
    {"BitBtn9", Kind::BitBtn, -1, 277, 299, 65, 60, true, true, 8, "BitBtn9Click", PictureProp::Glyph, Role::CharacterButton},  // 36
    {"BitBtn10", Kind::BitBtn, -1, 369, 299, 65, 60, true, true, 9, "BitBtn10Click", PictureProp::Glyph, Role::CharacterButton},  // 37
    {"BitBtn11", Kind::BitBtn, -1, 356, 173, 65, 60, true, true, 10, "BitBtn11Click", PictureProp::Glyph, Role::CharacterButton},  // 38
    {"BitBtn12", Kind::BitBtn, -1, 256, 173, 65, 60, true, true, 11, "BitBtn12Click", PictureProp::Glyph, Role::CharacterButton},  // 39
    {"BitBtn13", Kind::BitBtn, -1, 159, 173, 65, 60, true, true, 12, "BitBtn13Click", PictureProp::Glyph, Role::CharacterButton},  // 40
    {"BitBtn14", Kind::BitBtn, -1, 369, 484, 65, 60, true, true, 13, "BitBtn14Click", PictureProp::Glyph, Role::CharacterButton},  // 41
    {"BitBtn15", Kind::BitBtn, -1, 277, 484, 65, 60, true, true, 14, "BitBtn15Click", PictureProp::Glyph, Role::CharacterButton},  // 42
    {"BitBtn16", Kind::BitBtn, -1, 189, 484, 65, 60, true, true, 15, "BitBtn16Click", PictureProp::Glyph, Role::CharacterButton},  // 43
    {"BitBtn17", Kind::BitBtn, -1, 93, 484, 65, 60, true, true, 16, "BitBtn17Click", PictureProp::Glyph, Role::CharacterButton},  // 44
    {"BitBtn18", Kind::BitBtn, -1, 5, 484, 65, 60, true, true, 17, "BitBtn18Click", PictureProp::Glyph, Role::CharacterButton},  // 45
    {"BitBtn19", Kind::BitBtn, -1, 93, 575, 65, 60, true, true, 18, "BitBtn19Click", PictureProp::Glyph, Role::CharacterButton},  // 46
    {"BitBtn20", Kind::BitBtn, -1, 369, 392, 65, 60, true, true, 19, "BitBtn20Click", PictureProp::Glyph, Role::CharacterButton},  // 47
    {"BitBtn21", Kind::BitBtn, -1, 279, 575, 65, 60, true, true, 20, "BitBtn21Click", PictureProp::Glyph, Role::CharacterButton},  // 48
    {"BitBtn22", Kind::BitBtn, -1, 189, 575, 65, 60, true, true, 21, "BitBtn22Click", PictureProp::Glyph, Role::CharacterButton},  // 49
    {"BitBtn24", Kind::BitBtn, -1, 672, 600, 129, 32, true, true, 22, "BitBtn24Click", PictureProp::Glyph, Role::PoemButton},  // 50
    {"BitBtn25", Kind::BitBtn, -1, 904, 587, 57, 55, true, true, 23, "BitBtn25Click", PictureProp::Glyph, Role::ProfileButton},  // 51
    {"Panel1", Kind::Panel, -1, 0, 0, 457, 658, false, true, 24, "", PictureProp::None, Role::DetailPanel},  // 52
    {"Image15", Kind::Image, 51, 6, 10, 444, 301, true, true, -1, "", PictureProp::Picture, Role::WeaponBackdrop},  // 53
    {"Ashvane主题诗", Kind::Image, 51, 7, 12, 442, 625, false, true, -1, "", PictureProp::Picture, Role::ThemePoem},  // 54
    {"Belisse主题诗", Kind::Image, 51, 7, 12, 442, 625, false, true, -1, "", PictureProp::Picture, Role::ThemePoem},  // 55
    {"Zephrine主题诗", Kind::Image, 51, 7, 12, 442, 625, false, true, -1, "", PictureProp::Picture, Role::ThemePoem},  // 56
    {"Arvenel主题诗", Kind::Image, 51, 7, 12, 450, 625, false, true, -1, "", PictureProp::Picture, Role::ThemePoem},  // 57
    {"Arvenel2", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 58
    {"Arvenel3", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 59
    {"Arvenel4", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 60
    {"Image4", Kind::Image, 51, 111, 32, 210, 80, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 61
    {"Image5", Kind::Image, 51, 76, 118, 202, 58, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 62
    {"Image6", Kind::Image, 51, 202, 182, 210, 60, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 63
    {"Image7", Kind::Image, 51, 111, 248, 210, 105, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 64
    {"Image8", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 65
    {"Image9", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 66
    {"Image10", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 67
    {"Image11", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 68
    {"Image12", Kind::Image, 51, 111, 32, 210, 80, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 69
    {"Image13", Kind::Image, 51, 202, 184, 210, 60, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 70
    {"Image14", Kind::Image, 51, 111, 248, 210, 57, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 71
    {"Image16", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 72
    {"Image17", Kind::Image, 51, 8, 328, 442, 305, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 73
    {"Image18", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 74
    {"Image19", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 75
    {"Image20", Kind::Image, 51, 117, 32, 210, 80, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 76
    {"Image21", Kind::Image, 51, 76, 118, 202, 58, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 77
    {"Image22", Kind::Image, 51, 202, 184, 210, 60, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 78
    {"Image23", Kind::Image, 51, 111, 248, 210, 57, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 79
    {"Image24", Kind::Image, 51, 111, 30, 225, 55, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 80
    {"Image25", Kind::Image, 51, 76, 110, 197, 72, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 81
    {"Image26", Kind::Image, 51, 202, 182, 210, 60, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 82
    {"Image27", Kind::Image, 51, 111, 250, 177, 57, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 83
    {"Image30", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 84
    {"Image31", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 85
    {"Image32", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 86
    {"Image28", Kind::Image, 51, 8, 328, 442, 312, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 87
    {"Image33", Kind::Image, 51, 76, 110, 183, 68, false, true, -1, "", PictureProp::Picture, Role::WeaponLabel},  // 88
    {"Arvenel1", Kind::Image, 51, 8, 328, 445, 335, false, true, -1, "", PictureProp::Picture, Role::WeaponPicture},  // 89
    {"Image34", Kind::Image, 51, 50, 408, 362, 110, true, true, -1, "", PictureProp::Picture, Role::WeaponHint},  // 90
    {"Image3", Kind::Image, 51, 369, 41, 62, 57, true, true, -1, "", PictureProp::Picture, Role::ReturnUnderlay},  // 91
    {"RadioButton1", Kind::Radio, 51, 93, 270, 20, 17, false, true, 1, "RadioButton1Click", PictureProp::None, Role::WeaponSelector},  // 92
    {"RadioButton2", Kind::Radio, 51, 176, 204, 20, 17, false, true, 2, "RadioButton2Click", PictureProp::None, Role::WeaponSelector},  // 93
    {"RadioButton3", Kind::Radio, 51, 50, 136, 20, 17, false, true, 3, "RadioButton3Click", PictureProp::None, Role::WeaponSelector},  // 94
    {"RadioButton4", Kind::Radio, 51, 76, 51, 20, 17, false, true, 4, "RadioButton4Click", PictureProp::None, Role::WeaponSelector},  // 95
    {"BitBtn26", Kind::BitBtn, 51, 378, 49, 25, 25, true, true, 0, "BitBtn26Click", PictureProp::Glyph, Role::ReturnButton},  // 96
    {"BitBtn23", Kind::BitBtn, -1, 951, 8, 65, 65, true, true, 25, "BitBtn23Click", PictureProp::Glyph, Role::ExitButton},  // 97
    {"BitBtn27", Kind::BitBtn, -1, 510, 598, 129, 35, true, true, 26, "BitBtn27Click", PictureProp::Glyph, Role::WeaponButton},  // 98
}};
// clang-format on

inline constexpr int kControlCount = static_cast<int>(kDesign.size());

// Index of the control named `name`; a name not in the design does not compile
// when used in a constant expression.
consteval ControlId controlId(std::string_view name)
{
    // The scan is linear, but it costs nothing at run time because consteval forces every call to
    // be evaluated by the compiler. For example, controlId("Image29") is 0 and
    // controlId("BitBtn28") is 26.
    for (int i = 0; i < kControlCount; ++i)
        if (kDesign[i].name == name)
            return i;
    // Nothing is ever thrown in the running program. Reaching a throw makes the call no constant
    // expression, which turns a misspelt or renamed control into a compile error.
    throw "no control of that name in the design";
}

// Run-time lookup; returns -1 for an unknown name.
constexpr ControlId findControl(std::string_view name)
{
    // Same scan as controlId, but constexpr rather than consteval, so it also accepts names that
    // are known only at run time.
    for (int i = 0; i < kControlCount; ++i)
        if (kDesign[i].name == name)
            return i;
    // This is the same value as kWindow, so a failed lookup looks like the main window. Callers
    // must rule it out before using the result as an index into kDesign.
    return -1;
}

// The captions lettered on buttons (the other buttons show only their glyph).
struct Caption {
    // Row index in kDesign, matched by captionOf.
    ControlId control;
    std::string_view text;  // UTF-8
};

// Using controlId ties the entry to the control by name: the index follows if rows move, and the
// build fails if the name disappears. The array bound has to grow with each caption added.
inline constexpr std::array<Caption, 1> kCaptions = {{
    {controlId("BitBtn28"), "作 者 记"},
}};

// The returned view refers to a string literal, so it stays valid for the whole run and needs no
// copy.
constexpr std::string_view captionOf(ControlId id)
{
    for (const Caption& c : kCaptions)
        if (c.control == id)
            return c.text;
    // An empty view means "no caption", which is also the answer for kWindow and for indices
    // outside the table.
    return {};
}

// The windowed (non-image) controls.
inline constexpr int kWindowedCount = [] {
    // The lambda is called on the spot so that the total is a constant and can serve as an array
    // size below.
    int n = 0;
    // The comparison adds 1 for a windowed row and 0 for an image. Of the 98 rows 65 are images,
    // which gives 33.
    for (const ControlDesign& d : kDesign)
        n += d.kind != Kind::Image;
    return n;
}();

namespace detail {
// Appends the windowed children of `parent` by tab-order number, each
// followed directly by its own children.
constexpr void appendTabChildren(ControlId parent, std::array<ControlId, kWindowedCount>& out, int& n)
{
    // One parent cannot have more children than there are windowed controls, so this size always
    // suffices. Only the first `count` slots are meaningful; the rest stay 0, which is itself a
    // valid index, so nothing may read past `count`.
    std::array<ControlId, kWindowedCount> children{};
    int count = 0;
    // Children are gathered in creation order, which is not the tab order: BitBtn28 is found first
    // among the window's children but has tab number 27, the last.
    for (ControlId id = 0; id < kControlCount; ++id)
        if (kDesign[id].kind != Kind::Image && kDesign[id].parent == parent)
            children[count++] = id;
    // Sorts only the filled part. Including the unused zeros would mix in Image29, whose tab
    // number of -1 would put it at the front.
    std::sort(children.begin(), children.begin() + count,
              [](ControlId a, ControlId b) { return kDesign[a].tabOrder < kDesign[b].tabOrder; });
    // Depth-first walk, parent before children. It ends because a control without windowed
    // children yields a count of 0; the parent links must therefore form no loop.
    for (int i = 0; i < count; ++i) {
        // `n` is shared by reference through all levels, so each nested call continues at the next
        // free slot of the same array.
        out[n++] = children[i];
        // Recursing here, before the next sibling is written, puts Panel1's five children between
        // Panel1 (tab number 24) and BitBtn23 (25).
        appendTabChildren(children[i], out, n);
    }
}
}  // namespace detail

// Tab order: the window's windowed children by their tab-order numbers, each
// followed directly by its own children by theirs.
inline constexpr std::array<ControlId, kWindowedCount> kTabOrder = [] {
    // The zeros are placeholders that the walk overwrites. It fills all 33 slots only if every
    // windowed control is reachable from the window through windowed parents; one placed under an
    // image would be counted but never visited, leaving a stray 0 at the end.
    std::array<ControlId, kWindowedCount> order{};
    int n = 0;
    // Traced through the table, slots 0 to 21 get BitBtn1 to BitBtn22, then come BitBtn24,
    // BitBtn25 and Panel1 in slot 24. Slots 25 to 29 hold BitBtn26 and RadioButton1 to
    // RadioButton4, and slots 30 to 32 hold BitBtn23, BitBtn27 and BitBtn28, so `n` ends at 33.
    detail::appendTabChildren(kWindow, order, n);
    return order;
}();

}  // namespace vm::design
