// The guard of the text size mapping.

#include <gtest/gtest.h>

#include "render/text_size.h"

using namespace tamrin::render;

TEST(Text_Size_Guard, pops_its_own_push_and_nothing_else) {
    // catches: a mapping left pushed by an early return, or a refused push popping the
    // mapping of the render below it
    TextSize_Reset();
    ASSERT_TRUE(Push_TextSize_Mapping(720, 25.4f));
    const float outer = Current_TextSize_Mapping();
    auto render_and_leave_early = [] {
        a_textsize_guard mapping(100, 25.4f);
        if (mapping.ok()) return;
        ADD_FAILURE();
    };
    render_and_leave_early();
    EXPECT_EQ(Current_TextSize_Mapping(), outer);

    for (int i = 1; i < TEXTSIZE_STACK; ++i)
        ASSERT_TRUE(Push_TextSize_Mapping(360 + 10 * i, 25.4f)); // each a different mapping
    const float top = Current_TextSize_Mapping();
    {
        a_textsize_guard refused(100, 25.4f);
        EXPECT_FALSE(refused.ok());
    }
    EXPECT_EQ(Current_TextSize_Mapping(), top);
    for (int i = 1; i < TEXTSIZE_STACK; ++i)
        Pop_TextSize_Mapping();
    EXPECT_EQ(Current_TextSize_Mapping(), outer);
    TextSize_Reset();
}
