/*
 * Registers the embedded font bytes with Qt and makes QFont requests for their family; uiFont does
 * both, uiFontUnregistered only the second.
 */
#include "app/ui_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace vm::app::font_data {
extern const unsigned char kUiFont[];
extern const std::size_t kUiFontSize;
}  // namespace vm::app::font_data

namespace vm::app {

bool registerUiFont()
{
    // The static's initialiser runs once, even with several threads calling, and a failure is
    // remembered too: it is not tried again.
    static const bool registered = [] {
        // fromRawData copies nothing, so the bytes must outlive the font's use; kUiFont is a
        // static array and does.
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(font_data::kUiFont), static_cast<qsizetype>(font_data::kUiFontSize)));
        if (id < 0)
            qWarning("The built-in font could not be registered; texts use the system's sans-serif font.");
        return id >= 0;
    }();
    return registered;
}

QFont uiFont(int pixelSize)
{
    registerUiFont();
    return uiFontUnregistered(pixelSize);
}

QFont uiFontUnregistered(int pixelSize)
{
    QFont font(QString::fromLatin1(kUiFontFamily));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace vm::app
