/*
 * Makes one copy of record() for each control index, so a handler knows its name without being
 * told. recordingHandlers() finds the index by name, and handlerLog() holds the single log they
 * all write to.
 */
#include "tests/support/test_handlers.h"

#include <utility>

namespace vm::testkit {

namespace {

template <int I>
void record(scene::SceneOps& ops)
{
    auto& log = handlerLog();
    const std::string_view name = design::kDesign[I].clickHandler;
    log.calls.emplace_back(name);
    if (log.behaviour)
        log.behaviour(ops, name);
}

template <int... I>
constexpr std::array<scene::Handler, sizeof...(I)> makeTable(std::integer_sequence<int, I...>)
{
    return {&record<I>...};
}

constexpr auto kRecorders = makeTable(std::make_integer_sequence<int, design::kControlCount>{});

}  // namespace

HandlerLog& handlerLog()
{
    static HandlerLog log;
    return log;
}

scene::HandlerLookup recordingHandlers()
{
    return [](std::string_view name) -> scene::Handler {
        // Controls that share a handler name all get the first one's recorder.
        for (int i = 0; i < design::kControlCount; ++i)
            if (design::kDesign[i].clickHandler == name)
                return kRecorders[i];
        return nullptr;
    };
}

}  // namespace vm::testkit
