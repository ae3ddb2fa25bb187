// Placeholder painter: flat images of the catalogue sizes.
#include "assets/forge/art/art.h"

#include <stdexcept>
#include <string>

#include "assets/catalogue.h"

namespace vm::forge {

QImage paintAsset(std::string_view key)
{
    const assets::AssetSpec* spec = assets::findAsset(key);
    if (!spec)
        throw std::runtime_error("no asset " + std::string(key));
    QImage img(spec->width, spec->height, QImage::Format_ARGB32);
    img.fill(QColor(200, 180, 140));
    img.setPixel(0, spec->height - 1, qRgb(1, 2, 3));
    return img;
}

QImage paintIcon()
{
    QImage img(256, 256, QImage::Format_ARGB32);
    img.fill(QColor(120, 40, 40));
    return img;
}

}  // namespace vm::forge
