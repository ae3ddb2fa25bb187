#include "app/ui_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>

#include <cstddef>

namespace vm::app::font_data {
extern const unsigned char kUiFont[];
extern const std::size_t kUiFontSize;
}  // namespace vm::app::font_data

namespace vm::app {

bool registerUiFont()
{
    static const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(font_data::kUiFont), static_cast<qsizetype>(font_data::kUiFontSize)));
    return id >= 0;
}

QFont uiFont(int pixelSize)
{
    QFont font(QString::fromLatin1(kUiFontFamily));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace vm::app
