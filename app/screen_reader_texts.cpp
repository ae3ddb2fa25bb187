#include "app/screen_reader_texts.h"

#include <array>
#include <string_view>

#include "design/cast.h"
#include "extras/protagonist_tables.h"

namespace vm::app {

namespace {

using scene::AccessibleText;
using scene::ControlId;
using scene::controlId;
using scene::kDesign;

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString text(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

// The feature buttons by the word their glyph shows.
struct Word {
    ControlId control;
    std::u16string_view word;
};
constexpr std::array<Word, 5> kButtonWords = {{
    {controlId("BitBtn24"), u"主题诗"},
    {controlId("BitBtn27"), u"武器"},
    {controlId("BitBtn25"), u"人物小传"},
    {controlId("BitBtn23"), u"退出"},
    {controlId("BitBtn26"), u"返回"},
}};

// The two hints by the lines their pictures letter.
constexpr std::array<Word, 2> kHintTexts = {{
    {controlId("Image29"), u"请点击左侧角色头像，此处将显示角色设计图"},
    {controlId("Image34"), u"请在上方选择武器名称，此处将显示武器设计图"},
}};

constexpr std::u16string_view kPause = u"，";  // between a name and its epithet

// The protagonist whose weapon labels (or theme poem) the panel shows, if any.
const design::Protagonist* weaponsShown(const scene::Scene& scene)
{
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
    if (const design::Protagonist* p = poemShown(scene))
        return {text(p->poem.heading), {}};
    if (const design::Protagonist* p = weaponsShown(scene))
        return {text(p->name()) + u' ' + text(u"武器"), {}};
    return {};
}

AccessibleText describeRadio(ControlId id, const scene::Scene& scene)
{
    const design::Protagonist* p = weaponsShown(scene);
    if (p == nullptr)
        return {};
    for (int slot = 0; slot < extras::kSlotCount; ++slot)
        if (extras::kSlotButtons[slot] == id)
            return {text(p->weapons[slot].name), {}};
    return {};
}

AccessibleText describePicture(ControlId id)
{
    if (const design::CastMember* c = design::findCast(kDesign[id].name); c && c->portrait == id)
        return {text(c->name) + text(kPause) + text(c->epithet), {}};
    for (const design::Protagonist& p : design::kProtagonists) {
        if (p.poem.picture == id) {
            QString verse;
            for (std::string_view line : p.poem.verse)
                verse += (verse.isEmpty() ? QString() : QStringLiteral("\n")) + text(line);
            return {text(p.poem.heading), verse};
        }
        for (const design::Weapon& w : p.weapons)
            if (w.picture == id)
                return {text(w.name), text(p.name())};
    }
    for (const Word& hint : kHintTexts)
        if (hint.control == id)
            return {text(hint.word), {}};
    return {};
}

}  // namespace

AccessibleText describeControl(ControlId id, const scene::Scene& scene)
{
    if (id == scene::kWindow)
        return {};  // the window's caption
    if (const design::CastMember* c = design::castOfButton(id))
        return {text(c->name), text(design::roleName(c->role)) + text(kPause) + text(c->epithet)};
    for (const Word& w : kButtonWords)
        if (w.control == id)
            return {text(w.word), {}};
    switch (kDesign[id].kind) {
    case scene::Kind::Panel: return describePanel(scene);
    case scene::Kind::Radio: return describeRadio(id, scene);
    case scene::Kind::Image: return describePicture(id);
    case scene::Kind::BitBtn: return {};  // the about button: its caption
    }
    return {};
}

}  // namespace vm::app
