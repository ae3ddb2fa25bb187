/*
 * Builds the phrases a screen reader speaks, from the scene's present state and from the lists of
 * controls one action showed and hid. describeControl settles a control by its id first and by its
 * kind after that; describeOutcome works from the lists and turns to the scene only for the view
 * of a panel just opened. Both learn that view from poemShown and weaponsShown, so a focused panel
 * and an announced one are named alike. An empty text means that nothing matched.
 */
#include "app/screen_reader_texts.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen_reader_words.h"
#include "design/cast.h"
#include "design/lettering.h"
#include "detail_panel/protagonist_tables.h"
#include "scene/parent_view.h"

namespace vm::app {

namespace {

using scene::AccessibleText;
using scene::ControlId;
using scene::controlId;
using scene::kDesign;

// The length is passed along because a string_view need not end in a null.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString text(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

// Its presence in an outcome's hidden or shown list is what makes describeOutcome announce the
// panel as closed or opened.
constexpr ControlId kPanel = controlId("Panel1");

bool in(const std::vector<ControlId>& ids, ControlId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

QString joined(std::span<const std::string_view> lines, const QString& between)
{
    QString all;
    // The join goes in front of a line once some text has been gathered: "a", "b" give "a，b" with
    // kPause. Empty lines at the start therefore add no join, while one in the middle does.
    for (std::string_view line : lines)
        all += (all.isEmpty() ? QString() : between) + text(line);
    return all;
}

QString hintWords(const design::Hint& hint) { return text(hint.first) + text(kPause) + text(hint.second); }

// Serves both as the portrait's own name and as the announcement when it appears, so the two stay
// the same.
QString portraitWords(const design::CastMember& c) { return text(c.name) + text(kPause) + text(c.epithet); }

QString weaponViewName(const design::Protagonist& p) { return text(p.name()) + u' ' + text(kWeaponViewWord); }

// The protagonist whose weapon labels (or theme poem) the panel shows, if any.
const design::Protagonist* weaponsShown(const scene::Scene& scene)
{
    // The first slot's label stands for the whole weapon view, so it must be visible whenever that
    // view is.
    for (const design::Protagonist& p : design::kProtagonists)
        if (scene.isVisible(p.weapons[0].label))
            return &p;
    return nullptr;
}
const design::Protagonist* poemShown(const scene::Scene& scene)
{
    for (const design::Protagonist& p : design::kProtagonists)
        if (scene.isVisible(p.poem.picture))
            return &p;
    return nullptr;
}

AccessibleText describePanel(const scene::Scene& scene)
{
    // The poem is tried before the weapons, in the same order as in panelOpened; keep the two in
    // step.
    if (const design::Protagonist* p = poemShown(scene))
        return {text(p->poem.heading), {}};
    if (const design::Protagonist* p = weaponsShown(scene))
        return {weaponViewName(*p), {}};
    return {};
}

// A radio button has no name of its own: it takes the weapon of its slot from the protagonist on
// show, and stays unnamed while no weapon view is visible.
AccessibleText describeRadio(ControlId id, const scene::Scene& scene)
{
    const design::Protagonist* p = weaponsShown(scene);
    if (p == nullptr)
        return {};
    // kSlotButtons and weapons share this zero-based index.
    for (int slot = 0; slot < detail_panel::kSlotCount; ++slot)
        if (detail_panel::kSlotButtons[slot] == id)
            return {text(p->weapons[slot].name), {}};
    return {};
}

AccessibleText describePicture(ControlId id)
{
    // The portrait test matters: a cast member found by the control's name must not name a picture
    // other than its own portrait.
    if (const design::CastMember* c = design::findCast(kDesign[id].name); c && c->portrait == id)
        return {portraitWords(*c), {}};
    for (const design::Protagonist& p : design::kProtagonists) {
        if (p.poem.picture == id)
            return {text(p.poem.heading), joined(p.poem.verse, QStringLiteral("\n"))};
        for (const design::Weapon& w : p.weapons)
            if (w.picture == id)
                return {text(w.name), text(p.name())};
    }
    for (const design::Hint& hint : design::kHints)
        if (hint.picture == id)
            return {hintWords(hint), {}};
    return {};
}

// --- What an action did ---------------------------------------------------

// The panel closed: named for the view it had.
QString panelClosed(const scene::Outcome& outcome)
{
    // The hidden list is read here, not the scene: once the panel has closed, the scene need no
    // longer show which view it had.
    for (const design::Protagonist& p : design::kProtagonists) {
        if (in(outcome.hidden, p.poem.picture))
            return text(p.poem.heading) + text(kClosed);
        if (in(outcome.hidden, p.weapons[0].label))
            return weaponViewName(p) + text(kClosed);
    }
    // Neither view's marker was hidden, so the panel goes by its general word: "详情面板 已关闭".
    return text(kPanelWord) + text(kClosed);
}

// The panel opened: its view and what the view shows.
QString panelOpened(const scene::Scene& scene)
{
    if (const design::Protagonist* p = poemShown(scene))
        return text(p->poem.heading) + text(kColon) + joined(p->poem.verse, text(kPause));
    if (const design::Protagonist* p = weaponsShown(scene))
        return weaponViewName(*p) + text(kColon) + hintWords(design::kWeaponHint);
    return text(kPanelWord);
}

// A weapon sheet shown: every word lettered on it, its name first.
QString sheetShown(const scene::Outcome& outcome)
{
    // Slots count from 1 because sheetWords takes them so, while the weapons array counts from 0:
    // slot 1 goes with weapons[0]. The first sheet found ends the search.
    for (const design::Protagonist& p : design::kProtagonists)
        for (int slot = 1; slot <= design::kSlotCount; ++slot)
            if (in(outcome.shown, p.weapons[slot - 1].picture)) {
                const auto words = design::sheetWords(p, slot);
                QString all;
                for (const std::string& w : words)
                    all += (all.isEmpty() ? QString() : text(kPause)) + QString::fromStdString(w);
                return all;
            }
    return {};
}

}  // namespace

QString spokenForm(const QString& caption)
{
    const auto isHan = [](QChar c) { return c.script() == QChar::Script_Han; };
    QString said;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Only the plain space U+0020 is treated as spacing; every other character is copied as it
        // is.
        if (caption[i] != u' ') {
            said += caption[i];
            continue;
        }
        qsizetype next = i;
        while (next < caption.size() && caption[next] == u' ')
            ++next;
        // False for a run at the start or the end of the caption, which is dropped whole. It also
        // guards the next test, where said.back() and caption[next] need a character on each side.
        const bool between = !said.isEmpty() && next < caption.size();
        // Two Han neighbours close up, but a Han character beside a Latin one keeps a single
        // space: "档案    By" becomes "档案 By".
        if (between && !(isHan(said.back()) && isHan(caption[next])))
            said += u' ';
        // Steps back to the run's last space, as the loop's ++i then lands on the character after
        // it. In "By    Or" the run starts at 2, next is 6, and i goes to 5.
        i = next - 1;
    }
    return said;
}

AccessibleText describeControl(ControlId id, const scene::Scene& scene)
{
    if (id == scene::kWindow)
        return {spokenForm(scene.window().window()->windowTitle()), {}};
    if (const design::CastMember* c = design::castOfButton(id))
        return {text(c->name), text(design::roleName(c->role)) + text(kPause) + text(c->epithet)};
    for (const ButtonWord& w : kButtonWords)
        if (w.control == id)
            return {text(w.word), {}};
    // Character buttons and the buttons in kButtonWords have returned by now, so the BitBtn case
    // sees only a button found in neither.
    switch (kDesign[id].kind) {
    case scene::Kind::Panel: return describePanel(scene);
    case scene::Kind::Radio: return describeRadio(id, scene);
    case scene::Kind::Image: return describePicture(id);
    case scene::Kind::BitBtn: return {spokenForm(text(scene::captionOf(id))), {}};  // the about button
    }
    // A kind without a case above ends here, with no name and no description.
    return {};
}

QString describeOutcome(const scene::Outcome& outcome, const scene::Scene& scene)
{
    // The order of the checks is the order of speech: what closed, the portrait, what opened, then
    // the sheet. A weapon view closing as a portrait appears gives "<name> 武器
    // 已关闭。<name>，<epithet>". An action that touched none of these gives an empty string.
    QStringList said;
    if (in(outcome.hidden, kPanel))
        said << panelClosed(outcome);
    for (const design::CastMember& c : design::kCast)
        if (in(outcome.shown, c.portrait))
            said << portraitWords(c);
    if (in(outcome.shown, kPanel))
        said << panelOpened(scene);
    // An empty entry would still be joined and leave a stray "。", so it is left out.
    if (const QString sheet = sheetShown(outcome); !sheet.isEmpty())
        said << sheet;
    return said.join(text(kFullStop));
}

}  // namespace vm::app
