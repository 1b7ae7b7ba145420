// The event road end to end on the headless host: the tree is laid out by the propagation
// pass, painted into the main window's back buffer, and a click and a key travel from the
// host's queue through the interface tree to a test node inside the state-variable bracket.
#include <gtest/gtest.h>

#include <memory>

#include "node_fakes.h"
#include "platform/fail.h"
#include "platform/headless/headless_host.h"
#include "ui/event_road.h"
#include "ui/host_node_backend.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/statevar.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;
using namespace tamrin::ui;

namespace {

constexpr a_pixel24 TEAL = {0, 128, 128};
constexpr int16_t TEST_NODE = 1;
const Rect TEST_BOUNDS = MakeRect(100, 50, 200, 90);

// A custom test node that paints itself red and takes presses and keys.
class a_test_items : public a_fake_items {
  public:
    void Item_Paint(const a_node_rec& n) override {
        const a_host_buffer b = g_host->Window_Buffer(n.nowner);
        for (int v = n.nbounds.top; v < n.nbounds.bottom; ++v)
            for (int h = n.nbounds.left; h < n.nbounds.right; ++h) {
                uint8_t* p = b.base + v * b.rowbytes + h * 4;
                p[0] = 0, p[1] = 0, p[2] = 255;
            }
        a_fake_items::Item_Paint(n);
    }
    bool Item_Track(a_node_kind k, int16_t ix, a_track_event ev, const a_mousestroke& s) override {
        const bool taken = a_fake_items::Item_Track(k, ix, ev, s);
        if (s.button1) SV_Set_Virtual(SV_CONFIG_EDIT); // a press changes what the view shows
        return taken;
    }
};

void Config_All() {
    Rect total, g;
    Node_BeginConfigAll(false, total);
    Node_Add_Window(0x01000000, total, MAIN_WINDOW, g);
    Node_Add_Division(0x01010000, total, DECORATION_SOLIDCOLOR, TEAL);
    Node_Add_Custom(0x01010100, TEST_BOUNDS, false, TEST_NODE);
    Node_EndConfig();
}

class Event_Road : public ::testing::Test {
  protected:
    std::unique_ptr<a_headless_host> host = std::make_unique<a_headless_host>(1280, 1024, 400, 300);
    a_host_node_backend backend;
    a_test_items items;
    a_fail_record fails;

    void SetUp() override {
        fails.Install();
        Host_Init(host.get());
        a_host_window_spec main;
        main.bounds = MakeRect(0, 0, 400, 300);
        ASSERT_EQ(host->Window_Open(main), MAIN_WINDOW);
        Intf_Rec_Init();
        Node_Init(&backend, &items);
        Road_Init(&backend);
        a_sv_reactions r;
        r.action[SV_CONFIG_ALL] = [this] {
            items.log.push_back("config all");
            Config_All();
        };
        r.action[SV_CONFIG_EDIT] = [this] { items.log.push_back("config edit"); };
        SV_Init(SV_Gs_Refs(), std::move(r));
        // start-up: the first pass lays out the whole window
        SV_Set_Virtual(SV_CONFIG_ALL);
        SV_Finish();
        Road_Update();
    }
    void TearDown() override {
        SV_Reset();
        Road_Reset();
        Node_Shutdown();
        Host_Reset();
        Fail_Reset();
    }
    std::vector<int> Pixel(int h, int v) {
        const a_host_buffer b = host->Window_Buffer(MAIN_WINDOW);
        const uint8_t* p = b.base + v * b.rowbytes + h * 4;
        return {p[2], p[1], p[0]};
    }
    // The main loop's translation of one queued host event.
    bool Next(a_host_event& ev) { return host->Event_Poll(ev); }
};

TEST_F(Event_Road, main_window_shows_what_the_tree_paints) {
    // catches: the interface tree laid out but never painted into the window's back buffer
    EXPECT_EQ(items.log, (std::vector<std::string>{"config all", "paint 10/1"}));
    EXPECT_EQ(Pixel(10, 10), (std::vector<int>{0, 128, 128}));
    EXPECT_EQ(Pixel(150, 70), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(200, 70), (std::vector<int>{0, 128, 128})); // right edge is outside the node
    EXPECT_GT(host->Flushes(), 0);
}

TEST_F(Event_Road, click_and_key_reach_the_test_node_inside_the_bracket) {
    // catches: an event that never reaches the node under the mouse, or state changes made by
    // its handler left unpropagated until some later event
    items.log.clear();
    items.At(CUSTOM_NODE, TEST_NODE).keyfilter = true;
    items.At(CUSTOM_NODE, TEST_NODE).takes_key = true;
    a_host_event down;
    down.kind = HOST_EV_MOUSE_DOWN;
    down.window = MAIN_WINDOW;
    down.where = {60, 120};
    down.button = 1;
    host->Push_Event(down);
    a_host_event key;
    key.kind = HOST_EV_CHAR;
    key.window = MAIN_WINDOW;
    key.unicode = 'a';
    key.virtcode = 'A';
    host->Push_Event(key);

    a_host_event ev;
    ASSERT_TRUE(Next(ev));
    ASSERT_EQ(ev.kind, HOST_EV_MOUSE_DOWN);
    a_mousestroke stroke;
    stroke.window = ev.window;
    stroke.lmouse = ev.where;
    stroke.button1 = true;
    stroke.when = static_cast<int32_t>(ev.when_ms >> 4);
    EXPECT_TRUE(Road_Mouse(stroke));
    ASSERT_TRUE(Next(ev));
    ASSERT_EQ(ev.kind, HOST_EV_CHAR);
    a_keystroke k;
    k.virtcode = ev.virtcode;
    k.unicode = ev.unicode;
    k.charcode = static_cast<uint8_t>(ev.unicode);
    EXPECT_TRUE(Road_Key(k));
    EXPECT_EQ(items.log, (std::vector<std::string>{"enter 10/1 press", "config edit", "key 10/1"}));
    EXPECT_FALSE(SV_Changed(SV_CONFIG_EDIT));
    // a press beside the node is not taken
    stroke.lmouse = {10, 10};
    EXPECT_FALSE(Road_Mouse(stroke));
    // hover steps reach the node without pressing it
    items.log.clear();
    stroke.lmouse = {60, 120};
    stroke.button1 = false;
    Road_Hover(true, stroke);
    Road_Hover(true, stroke);
    EXPECT_EQ(items.log, (std::vector<std::string>{"enter 10/1 hover", "stroke 10/1 hover"}));
}

TEST_F(Event_Road, an_exposed_area_is_painted_again) {
    // catches: an area the host lost (uncovered window) left blank
    const a_host_buffer b = host->Window_Buffer(MAIN_WINDOW);
    for (int v = 0; v < b.height; ++v)
        for (int h = 0; h < b.width * 4; ++h)
            b.base[v * b.rowbytes + h] = 0;
    backend.Expose(MAIN_WINDOW, MakeRect(0, 0, 120, 60));
    Road_Update();
    EXPECT_EQ(Pixel(10, 10), (std::vector<int>{0, 128, 128}));
    EXPECT_EQ(Pixel(110, 55), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Pixel(300, 200), (std::vector<int>{0, 0, 0})); // outside the exposed area and every node in it
}

TEST_F(Event_Road, node_buffers_are_worlds_copied_to_the_window) {
    // catches: a buffer copied with the wrong row length or offset, or past the part asked for
    const Rect bounds = MakeRect(20, 100, 60, 130);
    const a_node_buffer buf = backend.Buffer_Open(bounds);
    ASSERT_NE(buf, NO_BUFFER);
    ASSERT_TRUE(backend.Buffer_Push(buf));
    const PixMap* pm = Get_GWorld_PixMap(backend.Buffer_World(buf));
    for (int v = 0; v < 30; ++v)
        for (int h = 0; h < 40; ++h) {
            uint8_t* p = pm->baseAddr + v * (pm->rowBytes & 0x3FFF) + h * 4;
            p[0] = static_cast<uint8_t>(h), p[1] = static_cast<uint8_t>(v), p[2] = 7;
        }
    backend.Buffer_Pop_Show(buf, MAIN_WINDOW, bounds, MakeRect(30, 110, 60, 130));
    EXPECT_EQ(Pixel(30, 110), (std::vector<int>{7, 10, 10}));
    EXPECT_EQ(Pixel(59, 129), (std::vector<int>{7, 29, 39}));
    EXPECT_EQ(Pixel(25, 110), (std::vector<int>{0, 128, 128})); // left of the part: untouched
    backend.Buffer_Close(buf);
    EXPECT_EQ(backend.Buffer_World(buf), nullptr);
}

} // namespace
