// Owners of worlds, masked worlds and pixel maps, and the scope guards of the port stack
// and the clip.

#include <utility>

#include "platform/clip_guard.h"
#include "platform/draw.h"
#include "platform/gworld_owner.h"
#include "platform/owner_internal.h"
#include "platform/pixmap_owner.h"
#include "platform/port_guard.h"
#include "platform_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

using Scope_Guards = Platform_Test;
using World_Owners = Platform_Test;

a_gworld_ptr World8() {
    a_gworld_ptr w;
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, 10, 10), 8, nullptr, w), noErr);
    return w;
}

} // namespace

TEST_F(Scope_Guards, port_guard_undoes_its_own_push_and_nothing_else) {
    // catches: a push left on the stack by an early return, a window popped as a world, or a
    // refused push popping the entry below it
    a_gworld_ptr outer = World8(), inner = World8();
    a_window_port win{inner.get(), 1};
    ASSERT_TRUE(Push_GWorld(outer.get()));
    auto draw_and_leave_early = [&](bool early) {
        a_port_guard port(inner.get());
        a_port_guard window(&win);
        if (early) return;
        ADD_FAILURE();
    };
    draw_and_leave_early(true);
    EXPECT_EQ(Port_Stack_Depth(), 1);
    EXPECT_EQ(Current_Target(), outer.get());
    EXPECT_EQ(fails.internal_errors, 0);

    while (Port_Stack_Depth() < MAX_PORT_STACK)
        ASSERT_TRUE(Push_GWorld(outer.get()));
    {
        a_port_guard refused(inner.get());
        EXPECT_FALSE(refused.ok());
        EXPECT_EQ(fails.internal_errors, 1);
    }
    EXPECT_EQ(Port_Stack_Depth(), MAX_PORT_STACK);
    EXPECT_EQ(fails.internal_errors, 1);
}

TEST_F(Scope_Guards, clip_guard_puts_back_exactly_the_clip_it_found) {
    // catches: a clip left behind by an early return, "no clip" restored as a clip to the
    // bounds, or the saved clip put on whichever world is current when the guard ends
    a_gworld_ptr a = World8(), b = World8();
    a_port_guard port(a.get());
    {
        a_clip_guard clip(MakeRect(2, 2, 4, 4));
        ASSERT_NE(a->shadow.clip, nullptr);
    }
    EXPECT_EQ(a->shadow.clip, nullptr);

    ClipRect(MakeRect(1, 1, 5, 5));
    {
        a_clip_guard clip(MakeRect(0, 0, 2, 2));
        ASSERT_TRUE(Push_GWorld(b.get())); // the guard ends while b is the target
        ClipRect(MakeRect(3, 3, 6, 6));
    }
    a_region expected;
    RectRgn(&expected, MakeRect(1, 1, 5, 5));
    ASSERT_NE(a->shadow.clip, nullptr);
    EXPECT_TRUE(EqualRgn(a->shadow.clip.get(), &expected));
    ASSERT_NE(b->shadow.clip, nullptr);
    EXPECT_EQ(GetRegionBounds(b->shadow.clip.get()).right, 6);
    EXPECT_TRUE(Pop_GWorld());
}

TEST_F(World_Owners, moved_from_owners_hold_nothing_and_disposal_leaves_the_port) {
    // catches: a move that leaves the source holding the worlds or pixels (disposed twice), a
    // move-assignment that drops the destination's own worlds, or a world deleter that frees
    // the world while it stays the drawing target
    a_masked_gworld_owner a, c;
    ASSERT_EQ(New_MW(MakeRect(0, 0, 4, 4), a), noErr);
    ASSERT_EQ(New_MW(MakeRect(0, 0, 2, 2), c), noErr);
    a_gworld_rec* fore = a->fore;
    a_masked_gworld_owner b(std::move(a));
    EXPECT_EQ(a->fore, nullptr);
    EXPECT_EQ(a->mask, nullptr);
    EXPECT_EQ(b->fore, fore);
    c = std::move(b);
    EXPECT_EQ(c->fore, fore);
    EXPECT_EQ(b->fore, nullptr);
    EXPECT_TRUE(EqualRect(c->bounds, MakeRect(0, 0, 4, 4)));

    a_masked_gworld raw;
    ASSERT_EQ(New_MW(MakeRect(0, 0, 3, 3), raw), noErr);
    a_masked_gworld_owner adopted(std::move(raw));
    EXPECT_EQ(raw.fore, nullptr);
    a_masked_gworld handed = adopted.release();
    EXPECT_EQ(adopted->mask, nullptr);
    Dispose_MW(handed); // released: the test is its owner now

    a_pixmap_owner p, q;
    ASSERT_EQ(New_PixMap(p, MakeRect(0, 0, 8, 8), 32, nullptr), noErr);
    const uint8_t* pixels = p->baseAddr;
    q = std::move(p);
    EXPECT_TRUE(Is_Null_PixMap(*p));
    EXPECT_EQ(q->baseAddr, pixels);

    a_gworld_ptr w = World8();
    Set_GWorld(w.get());
    w.reset();
    EXPECT_EQ(Current_Target(), nullptr);
}
