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
    int width = 0;
    int height = 0;
    const std::uint8_t* coverage = nullptr;  // width × height bytes
};

// Every caption of the design (generated).
std::span<const PrerenderedCaption> prerenderedCaptions();

// The coverage of a caption text; empty when it was not rendered.
assets::CoverageMask captionArt(std::string_view text);

}  // namespace vm::app
