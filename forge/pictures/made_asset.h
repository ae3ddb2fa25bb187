#pragma once
// One asset as the forge made it: its catalogue entry, the painter's image
// and the payload encoded from it.

#include <QImage>

#include "design/catalogue.h"
#include "forge/codecs/bytes.h"

namespace vm::forge {

struct MadeAsset {
    const design::AssetEntry* asset;
    QImage painted;
    Bytes payload;
};

}  // namespace vm::forge
