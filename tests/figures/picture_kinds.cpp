/*
 * Ties each kind of picture to its subject list, painter and limits, and paints a kind when it is
 * first asked for. Callers pick a row of the table and pass it to the store, which lasts for the
 * whole process.
 */
#include "picture_kinds.h"

#include <mutex>
#include <stdexcept>

#include "forge/art/figure/portraits.h"
#include "forge/art/sheets/sheets.h"

namespace vm::forge::test {

// Only the top-left 497 × 370 of a portrait ever shows; compare there.
const std::array<PictureKind, 4> kPictureKinds = {{
    {"portrait", portraitSubjects, [](std::string_view s) { return paintPortrait(s); }, 22, true, 20.0,
     QRect(0, 0, 497, 370)},
    {"thumbnail", thumbnailSubjects, [](std::string_view s) { return paintHeadThumbnail(s); }, 22, true, 15.0, QRect()},
    {"weapon picture", weaponSubjects, [](std::string_view s) { return paintWeaponPicture(s); }, 16, true, 6.0,
     QRect()},
    {"theme poem", poemSubjects, [](std::string_view s) { return paintThemePoem(s); }, 4, false, 15.0, QRect()},
}};

const PictureKind& pictureKind(std::string_view name)
{
    for (const PictureKind& kind : kPictureKinds)
        if (kind.name == name)
            return kind;
    // Names must match exactly; an unknown one throws, so the returned reference is always a table
    // row.
    throw std::invalid_argument("no picture kind " + std::string(name));
}

const std::map<std::string, QImage>& painted(const PictureKind& kind)
{
    static std::mutex lock;
    static std::map<std::string, std::map<std::string, QImage>> store;
    // Held while painting too, so a second thread waits for the finished set.
    const std::lock_guard<std::mutex> guard(lock);
    auto [it, added] = store.try_emplace(kind.name);
    if (added)
        for (const Subject& s : kind.subjects())
            it->second[s.name] = kind.paint(s.name);
    // Map nodes never move, so this reference survives adding other kinds.
    return it->second;
}

}  // namespace vm::forge::test
