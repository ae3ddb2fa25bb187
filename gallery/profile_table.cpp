// Literal profile texts; the checks below keep the rows in roster order and
// one per supporting character.

#include "gallery/profile_table.h"

namespace vm::gallery {
namespace {

// Values are positional and follow kProfileLabels: in Salvek's row the second text, 40, goes with
// the second label. A row given {} holds seven empty views, which archived() reports as false.
constexpr std::array<ProfileRow, 18> kRows = {{
    {characterIndex("Mirel"), u"Mirel档案",
     {u"女", u"不明", u"不明", u"人", u"不明", u"不明", u"自然、动物"}},
    {characterIndex("Pellin"), u"Pellin档案",
     {u"女", u"不明", u"不明", u"不明", u"不明", u"善良、单纯", u"自然、人"}},
    {characterIndex("Odrec"), u"Odrec档案",
     {u"男", u"不明", u"不明", u"人", u"Kaldreth之一", u"随性", u"喝酒、云游"}},
    {characterIndex("Grimmard"), u"Grimmard档案",
     {u"男", u"不明", u"主上、旧识", u"人", u"不明", u"忠心耿耿", u"为主上尽力效命"}},
    {characterIndex("Salvek"), u"Salvek档案",
     {u"男", u"40", u"Odrec", u"人", u"Kaldreth之一", u"豪放不羁", u"和Odrec喝酒"}},
    {characterIndex("Brennic"), u"Brennic档案",
     {u"男", u"不明", u"不明", u"人", u"Kaldreth之一", u"处事沉稳", u"不明"}},
    {characterIndex("Morlane"), u"Morlane档案",
     {u"男", u"不明", u"Halcombe", u"人", u"Kaldreth之一", u"沉稳", u"对弈、静思"}},
    {characterIndex("Liselle"), u"Liselle档案",
     {u"女", u"24", u"丈夫、儿子", u"人", u"出生世家", u"内柔外刚", u"自然、动物"}},
    {characterIndex("Vorcath"), u"Vorcath档案", {}},
    {characterIndex("Carissel"), u"Carissel档案",
     {u"女", u"不明", u"不明", u"人", u"Kaldreth之一", u"淡然", u"雅乐"}},
    {characterIndex("Drusk"), u"Drusk档案", {}},
    {characterIndex("Nymbra"), u"Nymbra档案",
     {u"女", u"不明", u"旧识", u"人", u"不明", u"爱恨分明、执着", u"养蛊"}},
    {characterIndex("Fennick"), u"Fennick档案",
     {u"女", u"不明", u"Kaldreth", u"人", u"Kaldreth之一", u"寡言", u"医药"}},
    {characterIndex("Evrard"), u"Evrard档案", {}},
    {characterIndex("Halcombe"), u"Halcombe档案",
     {u"男", u"不明", u"Morlane", u"人", u"Kaldreth之一", u"睿智", u"参阅典籍"}},
    {characterIndex("Roderan"), u"Roderan档案",
     {u"男", u"42", u"不明", u"人", u"不明", u"威严", u"不明"}},
    {characterIndex("Tessaly"), u"Tessaly档案",
     {u"女", u"22", u"不明", u"人", u"Varrow世家", u"冷淡、严肃", u"不明"}},
    {characterIndex("Quenna"), u"Quenna档案",
     {u"女", u"21", u"不明", u"人", u"不明", u"坚毅、执着", u"剑"}},
}};

// The rows are the supporting characters in roster order, each once.
constexpr bool rowsFollowTheRoster()
{
    // Counts the rows matched so far; it moves on only for supporting characters, so a protagonist
    // in kRoster uses up no row.
    std::size_t row = 0;
    for (CharacterIndex c : kRoster) {
        if (kCharacters[c].role != CharacterRole::Supporting)
            continue;
        // The size test comes first, so a roster with more supporting characters than rows returns
        // false instead of reading past the end.
        if (row == kRows.size() || kRows[row].character != c)
            return false;
        ++row;
    }
    // Catches surplus rows: if the roster held just 17 supporting characters, the loop could
    // finish with row at 17, and 17 != 18 fails the check.
    return row == kRows.size();
}

// A card is either all seven values or none.
constexpr bool rowsAreCompleteOrEmpty()
{
    for (const ProfileRow& r : kRows) {
        int filled = 0;
        for (const auto& v : r.values)
            filled += !v.empty();
        // An initializer one text short still compiles and leaves the last view empty; filled is
        // then 6 and the build stops. archived() looks at values[0] alone, so it can speak for the
        // entire row only while partial rows are ruled out.
        if (filled != 0 && filled != 7)
            return false;
    }
    return true;
}

static_assert(rowsFollowTheRoster());
static_assert(rowsAreCompleteOrEmpty());

}  // namespace

// The extern declaration in the header gives this const array external linkage, while kRows stays
// local for the static_asserts. The copied views point at string literals, which live as long as
// the program.
const std::array<ProfileRow, 18> kProfiles = kRows;

}  // namespace vm::gallery
