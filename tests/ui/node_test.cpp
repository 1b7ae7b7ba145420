// Interface nodes: configuration and reconciliation, limits, hit testing, dispatch, keys,
// highlight states and painting order.
#include <gtest/gtest.h>

#include <algorithm>

#include "node_fakes.h"
#include "platform/fail.h"
#include "ui/annot.h"
#include "ui/node_list.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

constexpr a_locator WIN = 0x01000000, DOC = 0x01010000, TOOLS = 0x01030000, SHOT = 0x01030100,
                    TOG = 0x01030200, SLID = 0x01030300, UNDER = 0x01030400, EDIT = 0x01010100,
                    LABEL = 0x01040000, DECO = 0x01050000, CHILD = 0x01060000;
constexpr a_pixel24 GREY = {200, 200, 200}, BLACK = {0, 0, 0}, WHITE = {255, 255, 255};

// What a layout procedure describes; tests change one field and describe again.
struct a_layout {
    Rect doc = MakeRect(0, 0, 600, 700);
    Point shot_at = {10, 610};
    a_node_kind tog_kind = TOGGLE_NODE;
    Point slider_at = {100, 610};
    Rect edit = MakeRect(10, 10, 590, 690);
    Rect child = MakeRect(20, 710, 220, 740);
    bool with_tools = true;
};

void Describe_Tools(const a_layout& l) {
    Rect total;
    Node_BeginConfig(TOOLS, total);
    Point c = l.shot_at;
    Node_Add_OneShot(SHOT, c, 1, 0, 5);
    if (l.tog_kind == TOGGLE_NODE)
        Node_Add_Toggle(TOG, c, 1, 0, 7);
    else
        Node_Add_Grid(TOG, c, 1, 0, 7);
    c = l.slider_at;
    Node_Add_Slider(SLID, c, 0, 1, 2);
    Node_Add_Custom(UNDER, MakeRect(600, 0, 1024, 300), false, 9);
    Node_EndConfig();
}

void Describe(const a_layout& l) {
    Rect total, g;
    Node_BeginConfigAll(true, total);
    Node_Add_Window(WIN, total, MAIN_WINDOW, g);
    Node_Add_Division(DOC, l.doc, DECORATION_SOLIDCOLOR, GREY);
    Node_Add_Custom(EDIT, l.edit, true, 3);
    Node_Add_Division(TOOLS, MakeRect(600, 0, 1024, 700), DECORATION_STRIPED, GREY);
    if (l.with_tools) Describe_Tools(l);
    Node_Add_Label(LABEL, MakeRect(0, 700, 300, 720), BLACK, WHITE, 50, 8, 0, 14, NO_ALIAS);
    Node_Add_Decoration(DECO, MakeRect(300, 700, 600, 720), DECORATION_DOTTED);
    Node_Add_Window(CHILD, l.child, 7, g);
    Node_EndConfig();
}

class Nodes : public ::testing::Test {
  protected:
    a_recording_backend backend;
    a_fake_items items;
    a_fail_record fails;

    void SetUp() override {
        fails.Install();
        Node_Init(&backend, &items);
        Describe(a_layout{});
        backend.log.clear();
    }
    void TearDown() override {
        Node_Reset();
        Fail_Reset();
    }
    static const a_node_rec* Curr(a_locator loc) {
        for (int i = 1; i <= MAXNODES; ++i)
            if (g_curr[i].kind != UNUSED_NODE && g_curr[i].loc == loc) return &g_curr[i];
        return nullptr;
    }
    bool Logged(const std::string& line) const {
        return std::find(backend.log.begin(), backend.log.end(), line) != backend.log.end();
    }
};

TEST_F(Nodes, first_configuration_inserts_sorted_with_buffers) {
    // catches: an unsorted list (children painted under parents) or buffers given to the wrong kinds
    a_locator prev = 0;
    int n = 0;
    for (int i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i, ++n) {
        EXPECT_LT(prev, g_curr[i].loc);
        prev = g_curr[i].loc;
    }
    EXPECT_EQ(n, 11);
    // one-shot, toggle and slider always, the custom node that asked, the translucent label
    EXPECT_EQ(backend.open_buffers.size(), 5u);
    EXPECT_NE(Curr(SHOT)->noffarea, NO_BUFFER);
    EXPECT_NE(Curr(SLID)->noffarea, NO_BUFFER);
    EXPECT_EQ(Curr(UNDER)->noffarea, NO_BUFFER);
    EXPECT_NE(Curr(EDIT)->noffarea, NO_BUFFER);
    EXPECT_NE(Curr(LABEL)->noffarea, NO_BUFFER);
    EXPECT_EQ(Curr(EDIT)->nowner, MAIN_WINDOW);
    EXPECT_EQ(Curr(CHILD)->nowner, MAIN_WINDOW);
    // back pointers name the CURR entries
    EXPECT_EQ(g_curr[items.At(ONESHOT_NODE, 5).nodex].loc, SHOT);
    EXPECT_EQ(g_curr[items.At(CUSTOM_NODE, 3).nodex].loc, EDIT);
}

TEST_F(Nodes, identical_description_changes_nothing) {
    // catches: a reconfiguration that repaints, reopens buffers or forgets that nodes were drawn
    Intf_Paint(NO_WINDOW);
    const a_node_buffer shot = Curr(SHOT)->noffarea, edit = Curr(EDIT)->noffarea;
    backend.log.clear();
    Describe(a_layout{});
    EXPECT_EQ(backend.log, (std::vector<std::string>{"menubar on"}));
    EXPECT_EQ(Curr(SHOT)->noffarea, shot);
    EXPECT_EQ(Curr(EDIT)->noffarea, edit);
    EXPECT_TRUE(Curr(SHOT)->drawn);
    EXPECT_EQ(backend.open_buffers.size(), 5u);
}

TEST_F(Nodes, moved_controls_are_deleted_and_inserted) {
    // catches: a moved control keeping its old area on screen or a buffer of the old size
    a_layout l;
    l.slider_at.h += 1;
    l.shot_at.v += 1;
    const a_node_buffer old_shot = Curr(SHOT)->noffarea;
    Describe(l);
    EXPECT_TRUE(Logged("inval 1 630,100,660,120")); // slider's old area (starts 20 to the right)
    EXPECT_TRUE(Logged("inval 1 631,100,661,120")); // and its new one
    EXPECT_TRUE(Logged("close " + std::to_string(old_shot)));
    EXPECT_TRUE(Logged("open " + std::to_string(Curr(SHOT)->noffarea) + " 610,11,640,31"));
    EXPECT_NE(Curr(SHOT)->noffarea, old_shot);
    EXPECT_FALSE(Curr(SHOT)->drawn);
    EXPECT_EQ(backend.double_closes, 0);
    EXPECT_EQ(backend.open_buffers.size(), 5u);
}

TEST_F(Nodes, resized_custom_node_gets_a_new_buffer_once) {
    // catches: a buffer taken over and then closed by the delete (dangling, double-closed or of
    // the old size after a resize)
    a_layout l;
    l.edit = MakeRect(10, 10, 400, 500);
    const a_node_buffer old = Curr(EDIT)->noffarea;
    Describe(l);
    EXPECT_EQ(backend.double_closes, 0);
    EXPECT_FALSE(backend.open_buffers.count(old));
    const a_node_buffer now = Curr(EDIT)->noffarea;
    ASSERT_TRUE(backend.open_buffers.count(now));
    EXPECT_EQ(Rect_Str(backend.buffer_size[now]), "10,10,400,500");
    Node_Shutdown();
    EXPECT_TRUE(backend.open_buffers.empty());
    EXPECT_EQ(backend.double_closes, 0);
}

TEST_F(Nodes, moved_division_invalidates_both_areas_and_stays) {
    // catches: a moved division leaving its old background on screen
    a_layout l;
    l.doc = MakeRect(0, 0, 500, 700);
    Describe(l);
    EXPECT_EQ(backend.log,
              (std::vector<std::string>{"menubar on", "inval 1 0,0,600,700", "inval 1 0,0,500,700"}));
}

TEST_F(Nodes, moved_child_window_is_moved_not_recreated) {
    // catches: a moved child window hidden and shown anew (flicker, lost state)
    a_layout l;
    l.child = MakeRect(30, 710, 230, 740);
    Describe(l);
    EXPECT_EQ(backend.log, (std::vector<std::string>{"menubar on", "show window 7 30,710,230,740"}));
}

TEST_F(Nodes, same_locator_other_kind_replaces_the_node) {
    // catches: a node of a new kind taking over the old one's buffer and item
    a_layout l;
    l.tog_kind = ICONGRID_NODE;
    const a_node_buffer old = Curr(TOG)->noffarea;
    Describe(l);
    EXPECT_EQ(Curr(TOG)->kind, ICONGRID_NODE);
    EXPECT_TRUE(Logged("close " + std::to_string(old)));
    EXPECT_NE(Curr(TOG)->noffarea, old);
    EXPECT_EQ(items.At(TOGGLE_NODE, 7).nodex, 0);
    EXPECT_EQ(g_curr[items.At(ICONGRID_NODE, 7).nodex].loc, TOG);
}

TEST_F(Nodes, branch_configuration_leaves_other_branches) {
    // catches: configuring 1.3 touching nodes outside it, or old 1.3 nodes surviving
    const a_node_buffer edit = Curr(EDIT)->noffarea, shot = Curr(SHOT)->noffarea, tog = Curr(TOG)->noffarea;
    Rect total;
    Node_BeginConfig(TOOLS, total);
    EXPECT_EQ(Rect_Str(total), "600,0,1024,700");
    Point c = {10, 610};
    Node_Add_OneShot(SHOT, c, 1, 0, 5);
    Node_EndConfig();
    EXPECT_EQ(Curr(EDIT)->noffarea, edit);
    EXPECT_EQ(Curr(SHOT)->noffarea, shot);
    EXPECT_EQ(Curr(TOG), nullptr);
    EXPECT_EQ(Curr(SLID), nullptr);
    EXPECT_NE(Curr(DOC), nullptr);
    EXPECT_NE(Curr(TOOLS), nullptr);
    EXPECT_TRUE(Logged("close " + std::to_string(tog)));
    EXPECT_EQ(items.At(TOGGLE_NODE, 7).nodex, 0);
    EXPECT_EQ(items.At(SLIDER_NODE, 2).nodex, 0);
    EXPECT_EQ(backend.double_closes, 0);
}

TEST_F(Nodes, nested_configurations_reconcile_once_at_the_outermost_close) {
    // catches: an inner close reconciling a half-described window
    Rect total;
    Node_BeginConfig(0, total);
    Node_BeginConfig(TOOLS, total);
    Node_EndConfig();
    EXPECT_EQ(g_config_depth, 1);
    EXPECT_TRUE(backend.log.empty());
    EXPECT_NE(Curr(SHOT), nullptr); // the root's description is not finished yet
    Node_EndConfig();
    EXPECT_EQ(Curr(SHOT), nullptr);
    EXPECT_EQ(backend.open_buffers.size(), 0u);
}

TEST_F(Nodes, node_list_limit_is_an_internal_error) {
    // catches: a panel describing more nodes than the list holds overwriting memory or silently
    // dropping nodes unnoticed
    Rect total, g;
    Node_BeginConfig(0, total);
    Node_Add_Window(WIN, total, MAIN_WINDOW, g);
    for (a_locator i = 1; i <= 48; ++i)
        Node_Add_Division(WIN | (i << 16), MakeRect(0, 0, 10, 10), DECORATION_NOPAINT, GREY);
    EXPECT_EQ(fails.internal_errors, 0);
    Node_Add_Division(WIN | (49u << 16), MakeRect(0, 0, 10, 10), DECORATION_NOPAINT, GREY);
    EXPECT_EQ(fails.internal_errors, 1);
    Node_EndConfig();
    EXPECT_EQ(g_curr[MAXNODES - 1].kind, DIVISION_NODE);
    EXPECT_EQ(g_curr[MAXNODES].kind, UNUSED_NODE);
}

TEST_F(Nodes, configuration_errors_are_internal_errors) {
    // catches: a duplicate locator breaking the merge, a division with no window, unbalanced closes
    Rect total, g;
    Node_BeginConfig(0, total);
    Node_Add_Division(DOC, total, DECORATION_NOPAINT, GREY); // no window above it
    EXPECT_EQ(fails.internal_errors, 1);
    Node_Add_Window(WIN, total, MAIN_WINDOW, g);
    Node_Add_Division(DOC, total, DECORATION_NOPAINT, GREY);
    Node_Add_Division(DOC, total, DECORATION_NOPAINT, GREY);
    Node_Add_Division(NO_LOCATOR, total, DECORATION_NOPAINT, GREY); // would sort as unused
    EXPECT_EQ(fails.internal_errors, 2);
    Node_EndConfig();
    EXPECT_EQ(fails.internal_errors, 3);
    EXPECT_EQ(g_curr[2].loc, DOC);
    EXPECT_EQ(g_curr[3].kind, UNUSED_NODE);
    Node_EndConfig();
    EXPECT_EQ(fails.internal_errors, 4);
}

TEST(Node_Locators, parents_and_branches_follow_the_bytes) {
    // catches: TOOL_DY_NODE treated as a child of TOOL_DX_NODE, or the root not above every node
    struct {
        a_locator b, a;
        bool below;
    } cases[] = {
        {0x01030000, 0x01000000, true},
        {0x01000000, 0x01000000, false},
        {0x01030000, 0, true},
        {0, 0, false},
        {TOOL_DY_NODE, TOOL_DX_NODE, false},
        {TOOL_DY_NODE, 0x01030000, true},
        {0x0103F200, 0x0103F000, false},
        {0x02030000, 0x01000000, false},
        {0x01030405, 0x01030400, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Loc_Below(c.b, c.a), c.below) << std::hex << c.b << " " << c.a;
    EXPECT_EQ(Loc_Parent(TOOL_DY_NODE), 0x01030000u);
    EXPECT_EQ(Loc_Parent(0x01030405), 0x01030400u);
    EXPECT_EQ(Loc_Parent(0x01000000), 0u);
}

TEST_F(Nodes, controls_take_their_artwork_size_and_advance) {
    // catches: controls placed on top of each other or sliders not set off by 20 pixels
    EXPECT_EQ(Rect_Str(Curr(SHOT)->nbounds), "610,10,640,30");
    EXPECT_EQ(Rect_Str(Curr(TOG)->nbounds), "640,10,670,30"); // advanced by the width (dx > 0)
    EXPECT_EQ(Rect_Str(Curr(SLID)->nbounds), "630,100,660,120");
}

TEST_F(Nodes, hit_test_finds_the_first_node_in_locator_order) {
    // catches: a hidden control hit, a division hit, or a node of another window hit
    items.At(TOGGLE_NODE, 7).has_hiproc = true;
    struct {
        a_window_ref w;
        Point p;
        a_locator loc;
    } cases[] = {
        {MAIN_WINDOW, {15, 615}, SHOT},
        {MAIN_WINDOW, {15, 645}, UNDER}, // the hidden toggle lets the press
                                         // through
        {MAIN_WINDOW, {500, 700}, 0},    // only divisions there
        {MAIN_WINDOW, {50, 50}, EDIT},
        {MAIN_WINDOW, {710, 310}, DECO},
        {7, {15, 615}, 0},               // another window
        {MAIN_WINDOW, {30, 640}, UNDER}, // right and bottom edges are outside the toggle
    };
    items.At(TOGGLE_NODE, 7).computed = HIDDEN_BUTTON;
    for (const auto& c : cases) {
        uint16_t nx = 0;
        const bool hit = Find_Node(c.w, c.p, nx);
        EXPECT_EQ(hit, c.loc != 0) << c.p.h << "," << c.p.v;
        if (hit) {
            EXPECT_EQ(g_curr[nx].loc, c.loc) << c.p.h << "," << c.p.v;
        }
    }
    items.At(TOGGLE_NODE, 7).computed = PLAIN_BUTTON;
    uint16_t nx = 0;
    ASSERT_TRUE(Find_Node(MAIN_WINDOW, {15, 645}, nx));
    EXPECT_EQ(g_curr[nx].loc, TOG);
}

a_mousestroke Stroke(int16_t h, int16_t v, bool press, int32_t when = 0, a_keymods mods = 0) {
    a_mousestroke s;
    s.window = MAIN_WINDOW;
    s.lmouse = {v, h};
    s.button1 = press;
    s.when = when;
    s.mods = mods;
    return s;
}

TEST_F(Nodes, mouse_enters_strokes_and_leaves_nodes) {
    // catches: a missing leave (a control left highlighted), a repeated enter, or labels and
    // empty places taking a press
    EXPECT_TRUE(Intf_MouseDown(true, Stroke(615, 15, false)));
    EXPECT_TRUE(Intf_MouseDown(true, Stroke(616, 15, true)));
    EXPECT_TRUE(Intf_MouseDown(true, Stroke(645, 15, false)));
    EXPECT_EQ(items.log, (std::vector<std::string>{"enter 5/5 hover", "stroke 5/5 press", "leave 5/5 hover",
                                                   "enter 7/7 hover"}));
    items.log.clear();
    backend.log.clear();
    EXPECT_FALSE(Intf_MouseDown(true, Stroke(10, 710, true)));  // label
    EXPECT_FALSE(Intf_MouseDown(true, Stroke(310, 710, true))); // decoration
    EXPECT_FALSE(Intf_MouseDown(true, Stroke(500, 720, true))); // nothing
    EXPECT_EQ(items.log, (std::vector<std::string>{"leave 7/7 press"}));
    EXPECT_EQ(backend.log, (std::vector<std::string>{"arrow", "arrow", "arrow"}));
    // a custom item without a hit procedure refuses the press and shows the arrow
    items.At(CUSTOM_NODE, 3).custom_hit = false;
    backend.log.clear();
    EXPECT_FALSE(Intf_MouseDown(true, Stroke(50, 50, true)));
    EXPECT_EQ(backend.log, (std::vector<std::string>{"arrow"}));
    EXPECT_EQ(g_tracked.node.loc, EDIT);
}

TEST_F(Nodes, shift_change_repaints_slider_marks) {
    // catches: the plus and minus marks of sliders not following the Shift key
    Intf_MouseDown(true, Stroke(500, 720, false, 0, SHIFTKEY));
    Intf_MouseDown(true, Stroke(500, 720, false, 0, SHIFTKEY));
    Intf_MouseDown(true, Stroke(500, 720, false, 0, 0));
    EXPECT_EQ(items.log, (std::vector<std::string>{"marks 2 shift", "marks 2 plain"}));
}

TEST_F(Nodes, keystroke_goes_to_the_first_filter_that_takes_it) {
    // catches: a keystroke consumed by a control still reaching later filters or the document
    items.At(ONESHOT_NODE, 5).keyfilter = true; // looks but does not take it
    items.At(SLIDER_NODE, 2).keyfilter = true;
    items.At(SLIDER_NODE, 2).takes_key = true;
    items.At(CUSTOM_NODE, 9).keyfilter = true;
    items.At(CUSTOM_NODE, 9).takes_key = true;
    EXPECT_TRUE(Intf_KeyDown(a_keystroke{}));
    // EDIT (1.1.1) has no filter; 1.3.1, then 1.3.3 takes it; 1.3.4 never sees it
    EXPECT_EQ(items.log, (std::vector<std::string>{"key 5/5", "key 4/2"}));
    items.At(SLIDER_NODE, 2).takes_key = false;
    items.At(CUSTOM_NODE, 9).takes_key = false;
    EXPECT_FALSE(Intf_KeyDown(a_keystroke{}));
}

TEST_F(Nodes, changed_states_of_drawn_controls_are_invalidated) {
    // catches: a control whose state changed not repainted, or an undrawn one repainted early
    auto& shot = items.At(ONESHOT_NODE, 5);
    shot.has_hiproc = true;
    shot.computed = DIM_BUTTON;
    Intf_CheckHilites();
    EXPECT_TRUE(backend.log.empty()); // not drawn yet
    Intf_Paint(MAIN_WINDOW);
    backend.log.clear();
    Intf_CheckHilites();
    EXPECT_EQ(backend.log, (std::vector<std::string>{"inval 1 610,10,640,30"}));
    EXPECT_EQ(shot.state, DIM_BUTTON);
    backend.log.clear();
    Intf_CheckHilites();
    EXPECT_TRUE(backend.log.empty());
}

TEST_F(Nodes, painting_goes_parents_first_and_refuses_undefined_things) {
    // catches: controls painted under their divisions, or an undefined decoration or dynamic
    // text drawn as garbage
    Intf_Paint(MAIN_WINDOW);
    EXPECT_EQ(backend.log, (std::vector<std::string>{"paint division 01010000", "paint division 01030000",
                                                     "label 8", "decoration 6 300,700,600,720"}));
    EXPECT_EQ(items.log,
              (std::vector<std::string>{"paint 10/3", "paint 5/5", "paint 7/7", "paint 4/2", "paint 10/9"}));
    Rect total, g;
    Node_BeginConfig(0, total);
    Node_Add_Window(WIN, total, MAIN_WINDOW, g);
    Node_Add_Label(LABEL, MakeRect(0, 0, 5, 5), BLACK, WHITE, 100, -5, 0, 14, NO_ALIAS);
    Node_Add_Decoration(DECO, MakeRect(0, 0, 5, 5), DECORATION_BARLINE);
    Node_EndConfig();
    Intf_Paint(NO_WINDOW);
    EXPECT_EQ(fails.internal_errors, 2);
    EXPECT_FALSE(Curr(LABEL)->drawn);
}

TEST_F(Nodes, item_invalidation_follows_back_pointers) {
    // catches: invalidating an item that is not on screen, or the wrong node
    Toggle_Inval(7);
    Slider_Inval(99); // not on screen
    Draw_Node_Background_Loc(SHOT, MakeRect(610, 10, 620, 20));
    EXPECT_EQ(backend.log,
              (std::vector<std::string>{"inval 1 640,10,670,30", "background 01030000 610,10,620,20"}));
    a_window_ref w = NO_WINDOW;
    Rect r;
    ASSERT_TRUE(Custom_Get_Info(3, w, r));
    EXPECT_EQ(Rect_Str(r), "10,10,590,690");
    EXPECT_FALSE(Custom_Get_Info(4, w, r));
}

TEST_F(Nodes, offscreen_drawing_copies_the_buffer_once) {
    // catches: a node without a buffer pushed (drawing into nothing), or the copy passing the
    // node's bounds
    const uint16_t shot = items.At(ONESHOT_NODE, 5).nodex, under = items.At(CUSTOM_NODE, 9).nodex;
    EXPECT_FALSE(Node_PushOff(under));
    ASSERT_TRUE(Node_PushOff(shot));
    EXPECT_FALSE(Node_PushOff(shot)); // one at a time
    Node_PopAndUpdate_Subset(MakeRect(600, 0, 620, 15));
    Node_PopAndUpdate(); // nothing pushed any more
    const std::string id = std::to_string(g_curr[shot].noffarea);
    EXPECT_EQ(backend.log, (std::vector<std::string>{"push " + id, "pop " + id + " 610,10,620,15"}));
}

// Tooltips: shown once the mouse has rested delay1 ticks in the node, erased on a new target.
int32_t g_now = 0;
struct a_recording_annot : a_annot_display {
    std::vector<std::string> log;
    void Annot_Show(const a_annot_spec& s) override { log.push_back("show " + std::to_string(s.ix)); }
    void Annot_Erase() override { log.push_back("erase"); }
};

TEST(Node_Tooltips, shown_after_the_delay_and_restarted_on_a_new_target) {
    // catches: a tooltip shown at once, never, or left on screen over another control
    a_recording_annot display;
    Annot_Init(&display, [] { return g_now; });
    Tracked_Reset();
    a_annot_spec one;
    one.kind = ANNOT_ONESHOT;
    one.ix = 5;
    one.delay1 = 60;
    g_now = 100;
    g_tracked.enter_time = 100;
    Annot_Set_Targ(one);
    g_now = 159;
    Annot_Tick();
    EXPECT_TRUE(display.log.empty());
    g_now = 160;
    Annot_Tick();
    EXPECT_EQ(display.log, (std::vector<std::string>{"show 5"}));
    a_annot_spec two = one;
    two.ix = 6;
    g_tracked.enter_time = 170;
    g_now = 170;
    Annot_Set_Targ(two);
    EXPECT_EQ(display.log, (std::vector<std::string>{"show 5", "erase"}));
    g_now = 230;
    Annot_Tick();
    EXPECT_EQ(display.log.back(), "show 6");
    Annot_Zap();
    EXPECT_EQ(display.log.back(), "erase");
    EXPECT_FALSE(Annot_On_Screen());
    Annot_Init(nullptr, nullptr);
}

} // namespace
