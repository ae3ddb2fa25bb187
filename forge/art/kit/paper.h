#pragma once
// Paper: the parchment of the interface art and the tooth of the painted
// sheets.

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>

namespace vm::forge::kit {

// Parchment: `base` mottled by low-frequency noise (strength `mottle`, in
// colour levels) with fine grain and a few long fibres, over `area`.
void paintPaper(QImage& canvas, const QRect& area, QColor base, std::uint32_t seed, float mottle, float grain);

// Fine monochrome grain of strength `amount` (0..255) over the whole of a
// straight-alpha image, keeping its alpha: the paper tooth of the sheets.
void addGrain(QImage& img, std::uint64_t seed, int amount);

}  // namespace vm::forge::kit
