// What the document's content plug-ins ask of a unit's content: whether it holds anything, and
// whether two contents are equal as the clone switch compares them.
#include <gtest/gtest.h>

#include <functional>

#include "content/unit_content.h"
#include "layouts/record/layout_ids.h"

using namespace tamrin;
using namespace tamrin::art;
using namespace tamrin::layouts;
using namespace tamrin::content;

namespace {

// A unit content, disposed of with the test.
struct a_test_content {
    a_unit_content* c = New_Unit_Content(UNIT_CD);
    ~a_test_content() { Dispose_Unit_Content(c); }
    void Add(a_oj_kind kind, int16_t h = 0) {
        a_ph_ptr ph = New_PH_Rec();
        ph->dst_center = MakePoint(h, h);
        ASSERT_GT(Obj_Append(c->oj, kind, std::move(ph), nullptr), 0);
    }
};

// A change made to a fresh content, and what it should answer.
struct a_content_case {
    const char* what;
    std::function<void(a_test_content&)> change;
    bool expected;
};

} // namespace

TEST(Unit_Content, anything_is_an_object_a_slot_or_a_canvas) {
    // catches: a unit holding only objects, only a slot or only a canvas counted as empty (so a
    // layout switch drops it), or the paint layer's entry counted as content
    const a_content_case cases[] = {
        {"fresh: the paint layer only", [](a_test_content&) {}, false},
        {"a symbol", [](a_test_content& t) { t.Add(SYMBOL_BLOCK); }, true},
        {"a slot", [](a_test_content& t) { t.Add(SLOT_BLOCK); }, true},
        {"a canvas picture", [](a_test_content& t) { t.c->canv.cv.canvas_key.c = 3; }, true},
        {"white, coloured", [](a_test_content& t) { t.c->canv.cv.canvas_color_dist = 20; }, true},
    };
    for (const auto& k : cases) {
        a_test_content t;
        k.change(t);
        EXPECT_EQ(Unit_Content_Has_Anything(*t.c), k.expected) << k.what;
    }
}

TEST(Unit_Content, equal_when_canvas_and_kinds_in_order_agree) {
    // catches: units with different canvases, lengths or kind orders counted as equal (the clone
    // switch would then discard an original without asking), or a moved object counted as a change
    const a_content_case cases[] = {
        {"the same kinds, placed elsewhere",
         [](a_test_content& t) { t.Add(SYMBOL_BLOCK, 50), t.Add(SLOT_BLOCK, 9); }, true},
        {"kinds in another order", [](a_test_content& t) { t.Add(SLOT_BLOCK), t.Add(SYMBOL_BLOCK); }, false},
        {"one object more",
         [](a_test_content& t) { t.Add(SYMBOL_BLOCK), t.Add(SLOT_BLOCK), t.Add(SLOT_BLOCK); }, false},
        {"another canvas",
         [](a_test_content& t) { t.Add(SYMBOL_BLOCK), t.Add(SLOT_BLOCK), t.c->canv.cv.canvas_nrot = 1; },
         false},
    };
    for (const auto& k : cases) {
        a_test_content base, other;
        base.Add(SYMBOL_BLOCK);
        base.Add(SLOT_BLOCK);
        k.change(other);
        EXPECT_EQ(Unit_Contents_Equal(*base.c, *other.c), k.expected) << k.what;
        EXPECT_EQ(Unit_Contents_Equal(*other.c, *base.c), k.expected) << k.what;
    }
}
