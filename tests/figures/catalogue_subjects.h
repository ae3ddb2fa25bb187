#pragma once
// The subjects of the figure pictures as the asset catalogue lists them, so
// the tests check the painters against the catalogue's own sizes.

#include <string>
#include <string_view>
#include <vector>

#include "design/catalogue.h"

namespace vm::forge::test {

struct Subject {
    std::string name;  // the painter's argument: "Arvenel", "Image16.Picture"...
    int width;
    int height;
};

inline std::string_view stripPicture(std::string_view key)
{
    constexpr std::string_view suffix = ".Picture";
    return key.substr(0, key.size() - suffix.size());
}

// The 22 portraits, by character name.
inline std::vector<Subject> portraitSubjects()
{
    std::vector<Subject> out;
    for (const auto& a : design::kCatalogue)
        if (design::roleOf(a) == design::Role::Portrait)
            out.push_back({std::string(stripPicture(a.key)), a.width, a.height});
    return out;
}

// The 22 head thumbnails: 50 × 50, one per portrait, by character name.
inline std::vector<Subject> thumbnailSubjects()
{
    std::vector<Subject> out = portraitSubjects();
    for (Subject& s : out)
        s.width = s.height = 50;
    return out;
}

// The 16 weapon pictures, by picture key.
inline std::vector<Subject> weaponSubjects()
{
    std::vector<Subject> out;
    for (const auto& a : design::kCatalogue)
        if (design::roleOf(a) == design::Role::WeaponPicture)
            out.push_back({std::string(a.key), a.width, a.height});
    return out;
}

// The 4 theme poems, by protagonist ("Arvenel主题诗.Picture" gives "Arvenel").
inline std::vector<Subject> poemSubjects()
{
    constexpr std::string_view tail = "主题诗.Picture";
    std::vector<Subject> out;
    for (const auto& a : design::kCatalogue)
        if (design::roleOf(a) == design::Role::ThemePoem)
            out.push_back({std::string(a.key.substr(0, a.key.size() - tail.size())), a.width, a.height});
    return out;
}

}  // namespace vm::forge::test
