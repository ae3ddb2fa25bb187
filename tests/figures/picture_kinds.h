#pragma once
// The four kinds of figure picture as one table, and one store of what the
// painters made of each: painting them all takes a while, so every test of a
// kind shares one painting of each of its subjects.

#include <QImage>
#include <QRect>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_subjects.h"

namespace vm::forge::test {

struct PictureKind {
    const char* name;
    std::vector<Subject> (*subjects)();  // each with the size it must have
    QImage (*paint)(std::string_view subject);
    std::size_t count;     // how many the catalogue lists
    bool opaque;           // alpha 255 everywhere
    double minDifference;  // mean channel difference any two of the kind keep
    QRect compared;        // where they are compared; empty for everywhere
};

extern const std::array<PictureKind, 4> kPictureKinds;

const PictureKind& pictureKind(std::string_view name);

// Every subject of `kind` painted once, by subject name.
const std::map<std::string, QImage>& painted(const PictureKind& kind);

}  // namespace vm::forge::test
