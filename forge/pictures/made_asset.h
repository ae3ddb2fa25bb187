#pragma once
// One asset as the forge made it: its catalogue entry, the scale it was
// painted at, the painter's image and the payload encoded from it.

#include <QImage>

#include "design/catalogue.h"
#include "forge/codecs/bytes.h"

namespace vm::forge {

struct MadeAsset {
    const design::AssetEntry* asset;
    int scale = 1;
    QImage painted;
    Bytes payload;
};

}  // namespace vm::forge
