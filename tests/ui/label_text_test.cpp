// Label texts: interface entries and the dynamic texts.
#include <gtest/gtest.h>

#include "ui/label_text.h"
#include "ui/node_list.h"
#include "ui/param_text.h"
#include "ui/string_list.h"

using namespace tamrin;
using namespace tamrin::ui;

namespace {

TEST(Label_Text, dynamic_texts_and_entries) {
    // catches: a nudge shown with the wrong sign or decimal, or an undefined dynamic number
    // read as an entry
    int16_t language = ENGLISH;
    Str_Init(g_builtin_strings, g_builtin_string_count, &language);
    Label_Text_Init({[] { return Point{-5, 12}; }, [] { return std::string("CD label"); }, [] { return 3; }});
    struct {
        int16_t strx;
        bool ok;
        const char* text;
    } cases[] = {
        {DYNAMIC_NUDGEX, true, "X: 1.2"},
        {DYNAMIC_NUDGEY, true, "Y: -0.5"},
        {DYNAMIC_TNAME, true, "CD label"},
        {DYNAMIC_EXPAGEN, true, "3"},
        {-5, false, ""},
        {105, true, "Cancel"},
    };
    for (const auto& c : cases) {
        std::string s = "old";
        EXPECT_EQ(Label_Text(c.strx, s), c.ok) << c.strx;
        EXPECT_EQ(s, c.text) << c.strx;
    }
    EXPECT_EQ(Tenths_Text(-10), "-1.0");
    EXPECT_EQ(Tenths_Text(0), "0.0");
    Label_Text_Reset();
    Str_Reset();
}

} // namespace
