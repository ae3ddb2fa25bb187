#pragma once
// One asset as the forge made it: its catalogue entry, the painter's image
// and the payload encoded from it.

#include <QImage>

#include "assets/catalogue.h"
#include "assets/forge/bytes.h"

namespace vm::forge {

struct MadeAsset {
    const assets::AssetEntry* asset;
    QImage painted;
    Bytes payload;
};

}  // namespace vm::forge
