#include "app/caption_art.h"

#include <cstddef>

namespace vm::app {

assets::CoverageMask captionArt(std::string_view text)
{
    for (const PrerenderedCaption& c : prerenderedCaptions())
        if (c.text == text)
            return {{c.coverage, static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height)},
                    c.width, c.height};
    return {};
}

}  // namespace vm::app
