// Every click handler of the window design, by the name the design binds it
// with. The character buttons' entries come from the character table; the
// check below makes a design handler without code a build error.

#include "app/handlers/handler_table.h"

#include <array>

#include "app/handlers/exit_about.h"
#include "extras/detail_panel.h"
#include "extras/weapon_view.h"
#include "gallery/character_buttons.h"
#include "gallery/profile_cards.h"

namespace vm::app {
namespace {

struct NamedHandler {
    std::string_view name;
    scene::Handler handler;
};

constexpr std::array<NamedHandler, 10> kFeatureHandlers = {{
    {"BitBtn23Click", &BitBtn23Click},
    {"BitBtn24Click", &extras::BitBtn24Click},
    {"BitBtn25Click", &gallery::BitBtn25Click},
    {"BitBtn26Click", &extras::BitBtn26Click},
    {"BitBtn27Click", &extras::BitBtn27Click},
    {"BitBtn28Click", &BitBtn28Click},
    {"RadioButton1Click", &extras::RadioButton1Click},
    {"RadioButton2Click", &extras::RadioButton2Click},
    {"RadioButton3Click", &extras::RadioButton3Click},
    {"RadioButton4Click", &extras::RadioButton4Click},
}};

constexpr auto kHandlers = [] {
    std::array<NamedHandler, design::kCastCount + kFeatureHandlers.size()> all{};
    std::size_t n = 0;
    for (int row = 0; row < design::kCastCount; ++row)
        all[n++] = {design::kDesign[design::kCast[row].button].clickHandler,
                    gallery::kCharacterButtonClicks[row]};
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
