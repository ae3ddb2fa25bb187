// Placeholder figures: flat images of the right sizes.
#include "assets/forge/art/figures.h"

#include <QColor>

namespace vm::forge {
namespace {
QImage flat(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}
}  // namespace

QImage paintPortrait(std::string_view character)
{
    return flat(500, character == "Fennick" ? 370 : 371, QColor(90, 110, 140));
}
QImage paintHeadThumbnail(std::string_view) { return flat(50, 50, QColor(160, 120, 100)); }
QImage paintWeaponPicture(std::string_view) { return flat(440, 311, QColor(60, 60, 70)); }
QImage paintThemePoem(std::string_view) { return flat(442, 624, QColor(230, 220, 200)); }

}  // namespace vm::forge
