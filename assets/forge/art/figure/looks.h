#pragma once
// The roster of the 22 characters as the figure painter sees them: build,
// face, hair, costume, head-wear, prop and the scene behind them. One row per
// character; the painter turns a row into a portrait or a thumbnail.

#include <array>
#include <cstdint>
#include <string_view>

namespace vm::forge::figart {

enum class Sex { Female, Male };
enum class Build { Slim, Average, Broad, Count };
enum class Expression { Gentle, Calm, Stern, Cold, Grin, Determined, Sly, Count };

// The part families below are painted through tables indexed by variant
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

struct Palette {
    std::uint32_t skin, hair, hairShine, eyes, primary, secondary, trim, line;
};

struct Backdrop {
    std::uint32_t top, bottom;  // sky gradient
    Celestial celestial;
    std::uint32_t light;        // moon, sun or lantern colour; also the glow behind the figure
    FarLayer far;
    std::uint32_t farColour;
    Particles particles;
    std::uint32_t particleColour;
};

struct Look {
    std::string_view name;     // the portrait's name
    std::string_view epithet;  // a short Chinese title lettered under the name, UTF-8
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
    bool figureLeft;  // figure on the left and name on the right
    double tilt;      // head tilt in degrees, positive leans right
};

extern const std::array<Look, 22> kLooks;

// The row of `name`, or nullptr.
const Look* findLook(std::string_view name);

}  // namespace vm::forge::figart
