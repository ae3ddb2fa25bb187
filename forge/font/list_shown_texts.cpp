// Writes every text the program can show (app/shown_texts.h) to
// the file named by its argument, one UTF-8 text per line, for the font
// cutter. Leaves the file alone when it already holds these texts, so the
// font is cut again only when a text changed.

#include <QString>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/shown_texts.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: list-shown-texts OUT.txt\n");
        return 2;
    }
    std::string all;
    for (const std::u16string& text : vm::app::shownTexts())
        all += QString::fromStdU16String(text).toStdString() + '\n';

    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    if (in && old.str() == all)
        return 0;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << all;
    return out.flush() ? 0 : 1;
}
