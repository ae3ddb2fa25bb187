/*
 * Searches the generated table for an exact match of text and scale; width and height are widened
 * before multiplying, so the byte count is not computed in int.
 */
#include "app/caption_art.h"

#include <cstddef>

namespace vm::app {

assets::CoverageMask captionArt(std::string_view text, int scale)
{
    for (const PrerenderedCaption& c : prerenderedCaptions())
        if (c.text == text && c.scale == scale)
            return {{c.coverage, static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height)},
                    c.width,
                    c.height};
    return {};
}

}  // namespace vm::app
