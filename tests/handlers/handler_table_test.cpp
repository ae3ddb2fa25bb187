// Every click handler the window design names resolves to code, and names the
// design does not use resolve to nothing.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/handlers/handler_table.h"
#include "design/design_table.h"

namespace vm::app {
namespace {

TEST(HandlerTable, EveryHandlerOfTheDesignResolvesToItsOwnFunction)
{
    std::set<scene::Handler> distinct;
    int named = 0;
    for (const auto& control : design::kDesign) {
        if (control.clickHandler.empty())
            continue;
        ++named;
        SCOPED_TRACE(std::string(control.clickHandler));
        const scene::Handler h = handlerFor(control.clickHandler);
        ASSERT_NE(h, nullptr);
        distinct.insert(h);
    }
    EXPECT_EQ(named, 32);  // BitBtn1..28Click and RadioButton1..4Click
    EXPECT_EQ(distinct.size(), 32u);
}

TEST(HandlerTable, NamesTheDesignDoesNotUseResolveToNothing)
{
    for (std::string_view name : {"", "BitBtn29Click", "BitBtn0Click", "bitbtn1click", "BitBtn1", "BitBtn1Click ",
                                  "RadioButton5Click", "Panel1Click", "FormCreate"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(handlerFor(name), nullptr);
    }
}

}  // namespace
}  // namespace vm::app
