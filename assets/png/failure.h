#pragma once
// Inside the decoder a failure carries its kind beside the message, so the
// public Outcome can report it; success is the empty optional.

#include <optional>
#include <string>
#include <utility>

#include "assets/png/png_decoder.h"

namespace vm::png {

struct Failure {
    Fault fault = Fault::none;
    std::string message;
};

using Check = std::optional<Failure>;

// Messages all start with "PNG: " so a reader of a log knows the decoder.
inline Failure fail(Fault fault, std::string what)
{
    return Failure{fault, "PNG: " + std::move(what)};
}

// " in chunk TYPE at offset N", the place most messages end with.
std::string at(const char* type, std::size_t offset);

}  // namespace vm::png
