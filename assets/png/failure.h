#pragma once
// Inside the decoder each step returns a Check: empty on success, else the
// Error with its fault kind in its code.

#include <optional>
#include <string>
#include <utility>

#include "assets/png/png_decoder.h"

namespace vm::png {

using Check = std::optional<Error>;

// Messages all start with "PNG: " so a reader of a log knows the decoder.
inline Error fail(Fault fault, std::string what)
{
    return Error{"PNG: " + std::move(what), static_cast<std::uint8_t>(fault)};
}

// " in chunk TYPE at offset N", the place most messages end with.
std::string at(const char* type, std::size_t offset);

}  // namespace vm::png
