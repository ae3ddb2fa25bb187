#pragma once
// The buttons' captions as they look in the window font, rendered at build
// time (forge/captions/paint_captions.cpp), so the window draws its one text
// without loading a font at start.

#include <cstdint>
#include <span>
#include <string_view>

#include "assets/picture/coverage_mask.h"

namespace vm::app {

struct PrerenderedCaption {
    std::string_view text;  // UTF-8, as in the design
    int scale = 1;          // 1, or 2 for a surface of twice the density
    int width = 0;          // device pixels
    int height = 0;
    const std::uint8_t* coverage = nullptr;  // width × height bytes
};

// Every caption of the design at scales 1 and 2 (generated).
std::span<const PrerenderedCaption> prerenderedCaptions();

// The coverage of a caption text at `scale` (1, or 2: twice the pixels each
// way, drawn at that resolution); empty when it was not rendered at that
// scale.
assets::CoverageMask captionArt(std::string_view text, int scale = 1);

}  // namespace vm::app
