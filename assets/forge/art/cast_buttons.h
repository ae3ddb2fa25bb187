#pragma once
// Which character each of the 22 character buttons shows, and whether that
// character is a protagonist: the frame letters the name above the button and
// lays the colour thumbnail under it; the button's glyph is the same
// thumbnail in grey. Button rectangles come from the window design.

#include <array>
#include <string_view>

#include "assets/forge/art/thumbnail_place.h"

namespace vm::forge {

struct CastButton {
    std::string_view button;     // control name, "BitBtn1" …
    std::string_view character;  // portrait name, lettered on the frame
    bool protagonist;
};

inline constexpr std::array<CastButton, 22> kCastButtons = {{
    {"BitBtn1", "Arvenel", true},    {"BitBtn2", "Nymbra", false},
    {"BitBtn3", "Grimmard", false},  {"BitBtn4", "Liselle", false},
    {"BitBtn5", "Salvek", false},    {"BitBtn6", "Mirel", false},
    {"BitBtn7", "Tessaly", false},   {"BitBtn8", "Quenna", false},
    {"BitBtn9", "Roderan", false},   {"BitBtn10", "Halcombe", false},
    {"BitBtn11", "Zephrine", true},  {"BitBtn12", "Belisse", true},
    {"BitBtn13", "Ashvane", true},   {"BitBtn14", "Brennic", false},
    {"BitBtn15", "Odrec", false},    {"BitBtn16", "Fennick", false},
    {"BitBtn17", "Carissel", false}, {"BitBtn18", "Morlane", false},
    {"BitBtn19", "Vorcath", false},  {"BitBtn20", "Pellin", false},
    {"BitBtn21", "Evrard", false},   {"BitBtn22", "Drusk", false},
}};

}  // namespace vm::forge
