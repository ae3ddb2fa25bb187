// Every click handler of the window design, by the name the design binds it
// with. The character buttons' entries come from the character table and the
// weapon selector's from its slot table; the check below makes a design
// handler without code a build error.

#include "app/handlers/handler_table.h"

#include <array>

#include "app/handlers/exit_about.h"
#include "detail_panel/detail_panel.h"
#include "detail_panel/protagonist_tables.h"
#include "detail_panel/weapon_view.h"
#include "gallery/character_buttons.h"
#include "gallery/profile_cards.h"

namespace vm::app {
namespace {

struct NamedHandler {
    std::string_view name;
    scene::Handler handler;
};

constexpr std::array<NamedHandler, 6> kFeatureHandlers = {{
    {"BitBtn23Click", &askToExit},
    {"BitBtn24Click", &detail_panel::openPoemView},
    {"BitBtn25Click", &gallery::showProfileCards},
    {"BitBtn26Click", &detail_panel::closePanel},
    {"BitBtn27Click", &detail_panel::openWeaponView},
    {"BitBtn28Click", &showAboutBox},
}};

constexpr auto kHandlers = [] {
    std::array<NamedHandler, design::kCastCount + detail_panel::kSlotCount + kFeatureHandlers.size()> all{};
    std::size_t n = 0;
    for (int row = 0; row < design::kCastCount; ++row)
        all[n++] = {design::kDesign[design::kCast[row].button].clickHandler, gallery::kSelectCharacterHandlers[row]};
    for (int slot = 0; slot < detail_panel::kSlotCount; ++slot)
        all[n++] = {design::kDesign[detail_panel::kSlotButtons[slot]].clickHandler,
                    detail_panel::kShowWeaponSlotHandlers[slot]};
    for (const NamedHandler& h : kFeatureHandlers)
        all[n++] = h;
    return all;
}();

constexpr const NamedHandler* find(std::string_view name)
{
    for (const NamedHandler& h : kHandlers)
        if (h.name == name)
            return &h;
    return nullptr;
}

constexpr bool everyDesignHandlerHasCode()
{
    int named = 0;
    for (const auto& control : design::kDesign) {
        if (control.clickHandler.empty())
            continue;
        ++named;
        if (find(control.clickHandler) == nullptr)
            return false;
    }
    return named == static_cast<int>(kHandlers.size());
}

static_assert(everyDesignHandlerHasCode());

}  // namespace

scene::Handler handlerFor(std::string_view name)
{
    const NamedHandler* h = find(name);
    return h ? h->handler : nullptr;
}

}  // namespace vm::app
