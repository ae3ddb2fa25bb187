#pragma once
// Where two images first differ, for a test's failure message.

#include <QImage>
#include <QString>

#include <string>

namespace vm::test {

// "" when the images are equal pixel for pixel; otherwise "sizes differ" or
// the first differing pixel, left to right and top to bottom, with both
// values as 0xAARRGGBB.
inline std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       QString::number(a.pixel(x, y), 16).toStdString() + " vs " +
                       QString::number(b.pixel(x, y), 16).toStdString();
    return {};
}

}  // namespace vm::test
