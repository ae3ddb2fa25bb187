#pragma once
// Makes many pictures at once on the machine's cores, for the window's
// creation: PNG and BMP pictures are decoded when made, and the window waits
// for all of them before it shows, so spreading them over the cores shortens
// the start. Nothing runs once makePictures returns.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "assets/error.h"
#include "assets/picture/picture.h"

namespace vm::scene {

// The picture of each payload, in the order given; each as
// assets::Picture::fromPayload makes it (a failure is that payload's Error).
// An exception thrown while making one is thrown here, after every thread
// has stopped.
std::vector<Result<assets::Picture>> makePictures(std::span<const std::span<const std::uint8_t>> payloads,
                                                  assets::PayloadLifetime lifetime);

}  // namespace vm::scene
