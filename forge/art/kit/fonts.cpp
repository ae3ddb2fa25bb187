/*
 * Registers a fixed set of font files with Qt and hands out fonts configured from one table. The
 * first artFont call loads every file in the table, whichever face it asks for, so one missing
 * file stops all lettering. Later calls only look up their row and set up a QFont.
 */
#include "forge/art/kit/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <stdexcept>
#include <string>

namespace vm::forge {
namespace {

struct FaceFile {
    const char* path;
    // Used only in the error message.
    const char* package;
    const char* family;  // the family inside the collection we paint with
    bool bold;
};

// Index = Face.
constexpr std::array<FaceFile, 6> kFaces = {{
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", "fonts-noto-cjk", "Noto Serif CJK SC", false},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", "fonts-noto-cjk", "Noto Serif CJK SC", true},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk", "Noto Sans CJK SC", false},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk", "Noto Sans CJK SC", true},
    {"/usr/share/fonts/truetype/arphic/ukai.ttc", "fonts-arphic-ukai", "AR PL UKai CN", false},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", "WenQuanYi Micro Hei", false},
}};

void loadOnce()
{
    // A static initialiser runs once, even with several threads calling. If it throws, `loaded`
    // stays uninitialised and the next call tries again.
    static const bool loaded = [] {
        for (const FaceFile& f : kFaces) {
            if (!QFile::exists(QString::fromUtf8(f.path)) ||
                QFontDatabase::addApplicationFont(QString::fromUtf8(f.path)) < 0)
                throw std::runtime_error(std::string("font file ") + f.path +
                                         " is missing or unreadable: install the Debian package " + f.package);
        }
        return true;
    }();
    (void)loaded;
}

}  // namespace

QFont artFont(Face face, int pixelSize)
{
    loadOnce();
    const FaceFile& f = kFaces[static_cast<int>(face)];
    QFont font(QString::fromUtf8(f.family));
    font.setPixelSize(pixelSize);
    // The regular and bold files share a family name, so weight is what tells them apart.
    font.setBold(f.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, Qt does not borrow a glyph the family lacks from another font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

}  // namespace vm::forge
