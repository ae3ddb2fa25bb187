// Placeholder weapon pictures and poems: flat images of the right sizes.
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

QImage paintWeaponPicture(std::string_view) { return flat(440, 311, QColor(60, 60, 70)); }
QImage paintThemePoem(std::string_view) { return flat(442, 624, QColor(230, 220, 200)); }

}  // namespace vm::forge
