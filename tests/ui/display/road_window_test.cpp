// The event road through a real window: a click and a key given to the Qt host's main window
// travel through the host's queue and the interface tree to a test node, and the tree's
// painting is what the window's back buffer holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../node_fakes.h"
#include "platform/fail.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"
#include "ui/event_road.h"
#include "ui/host_node_backend.h"
#include "ui/interface_rec.h"
#include "ui/statevar.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::ui;

namespace {

int g_argc = 1;
char g_arg0[] = "tests_ui_display";
char* g_argv[] = {g_arg0, nullptr};

const Rect TEST_BOUNDS = MakeRect(100, 50, 200, 90);

class Road_Window : public ::testing::Test {
  protected:
    std::unique_ptr<a_host> host;
    a_buffer_widget* canvas = nullptr;
    std::unique_ptr<a_host_node_backend> backend;
    a_fake_items items;
    a_fail_record fails;

    void SetUp() override {
        fails.Install();
        host = Qt_Host_Create(g_argc, g_argv);
        a_host_window_spec spec;
        spec.title = "road";
        spec.bounds = MakeRect(0, 0, 320, 200);
        ASSERT_EQ(host->Window_Open(spec), MAIN_WINDOW);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = dynamic_cast<a_buffer_widget*>(w); c && c->ref == MAIN_WINDOW) canvas = c;
        ASSERT_NE(canvas, nullptr);
        host->Window_Activate(MAIN_WINDOW); // the main window stays hidden until activated
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->window()));
        Host_Init(host.get());
        backend = std::make_unique<a_host_node_backend>();
        Intf_Rec_Init();
        Node_Init(backend.get(), &items);
        Road_Init(backend.get());
        a_sv_reactions r;
        r.action[SV_CONFIG_ALL] = [] {
            Rect total, g;
            Node_BeginConfigAll(false, total);
            Node_Add_Window(0x01000000, total, MAIN_WINDOW, g);
            Node_Add_Division(0x01010000, total, DECORATION_SOLIDCOLOR, a_pixel24{0, 128, 128});
            Node_Add_Custom(0x01010100, TEST_BOUNDS, false, 1);
            Node_EndConfig();
        };
        SV_Init(SV_Gs_Refs(), std::move(r));
        SV_Set_Virtual(SV_CONFIG_ALL);
        SV_Finish();
        Road_Update();
        Drain();
    }
    void TearDown() override {
        SV_Reset();
        Road_Reset();
        Node_Shutdown();
        backend.reset();
        Host_Reset();
        host.reset();
        Fail_Reset();
    }
    // Hands every queued press and key to the road, as the main loop does.
    void Drain() {
        QApplication::processEvents();
        a_host_event ev;
        while (host->Event_Poll(ev)) {
            if (ev.kind == HOST_EV_MOUSE_DOWN) {
                a_mousestroke s;
                s.window = ev.window;
                s.lmouse = ev.where;
                s.button1 = true;
                taken.push_back(Road_Mouse(s));
            } else if (ev.kind == HOST_EV_CHAR) {
                a_keystroke k;
                k.virtcode = ev.virtcode;
                k.unicode = ev.unicode;
                k.charcode = static_cast<uint8_t>(ev.unicode < 0x7E ? ev.unicode : 0x7E);
                taken.push_back(Road_Key(k));
            }
        }
    }
    std::vector<bool> taken;
};

TEST_F(Road_Window, click_and_key_reach_the_node) {
    // catches: a real click or key lost between the window and the node under the mouse
    items.At(CUSTOM_NODE, 1).keyfilter = true;
    items.At(CUSTOM_NODE, 1).takes_key = true;
    taken.clear();
    items.log.clear();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(150, 70));
    QTest::keyClick(canvas, Qt::Key_A);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    Drain();
    EXPECT_EQ(taken, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(items.log, (std::vector<std::string>{"enter 10/1 press", "key 10/1", "leave 10/1 press"}));
    // the division's colour is in the window's back buffer
    const a_host_buffer b = host->Window_Buffer(MAIN_WINDOW);
    const uint8_t* p = b.base + 10 * b.rowbytes + 10 * 4;
    EXPECT_EQ((std::vector<int>{p[2], p[1], p[0]}), (std::vector<int>{0, 128, 128}));
}

} // namespace
