// A slider on a test panel of the headless host, driven by a script as a user would: a click on
// plus, a drag of the thumb to the left end, a Ctrl-click on the thumb. After each, the script's
// screenshot (written as PNG) shows the thumb where the value puts it.
#include <filesystem>
#include <fstream>

#include "../control_fixture.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "ui/event_road.h"
#include "ui/host_node_backend.h"
#include "ui/slider_math.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;
using namespace tamrin::ui;

namespace {

constexpr a_slider_enum SLIDER = TEXT_HSPACING_SLIDER; // 80 … 200, default 100, steps 1 / 10
const Rect NODE = MakeRect(40, 60, 40 + 319, 60 + 34);

// The panel: a white division and the slider, its corner 20 pixels left of the node.
void Config_Panel() {
    Rect total, g;
    Node_BeginConfigAll(false, total);
    Node_Add_Window(0x01000000, total, MAIN_WINDOW, g);
    Node_Add_Division(0x01010000, total, DECORATION_SOLIDCOLOR, a_pixel24{255, 255, 255});
    Point corner = MakePoint(NODE.left - 20, NODE.top);
    Node_Add_Slider(0x01010100, corner, 0, 0, SLIDER);
    Node_EndConfig();
}

struct a_shot {
    int16_t value;
    std::vector<uint8_t> pixels; // rows of the back buffer
    int32_t rowbytes;
};

// The first column of the thumb's dark body in a row through its upper half.
int32_t Thumb_Column(const a_shot& s) {
    const int32_t v = NODE.top + 17 + 5;
    for (int32_t h = NODE.left; h < NODE.left + 249; ++h) {
        const uint8_t* p = s.pixels.data() + v * s.rowbytes + h * 4;
        if (p[0] + p[1] + p[2] < 300) return h;
    }
    return -1;
}

int32_t Thumb_Left(int16_t value) {
    return Interpolate_Rounded(value, 80, 200, NODE.left, NODE.left + SLIDER_THUMB_TRAVEL);
}

a_mousestroke To_Stroke(const a_host_event& ev) {
    a_mousestroke s;
    s.when = static_cast<int32_t>(ev.when_ms / 16);
    s.window = ev.window;
    s.lmouse = ev.where;
    s.button1 = ev.kind == HOST_EV_MOUSE_DOWN;
    if (ev.mods & HOSTMOD_SHIFT) s.mods |= SHIFTKEY;
    if (ev.mods & HOSTMOD_CTRL) s.mods |= s.button1 ? OPTIONKEY : CONTROLKEY;
    return s;
}

class Slider_Panel : public a_control_world {
  protected:
    std::unique_ptr<a_host_node_backend> backend;
    std::vector<a_shot> shots;
    const std::string out = std::string(TAMRIN_BINARY_DIR) + "/test-output/slider-panel";

    void SetUp() override {
        a_control_world::SetUp();
        Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        a_host_window_spec main;
        main.bounds = MakeRect(0, 0, 400, 160);
        ASSERT_EQ(host->Window_Open(main), MAIN_WINDOW);
        Tool_Pixt_Init();
        a_node_host_hooks hooks;
        hooks.load_tool_pixt = Load_Tool_Pixt;
        backend = std::make_unique<a_host_node_backend>(hooks);
        Node_Init(backend.get(), &Control_Items());
        Road_Init(backend.get());
        a_sv_reactions r;
        r.action[SV_CONFIG_ALL] = Config_Panel;
        SV_Init(SV_Gs_Refs(), std::move(r));
        SV_Set_Virtual(SV_CONFIG_ALL);
        SV_Finish();
        Road_Update();
        std::filesystem::create_directories(out);
        host->Set_Screenshot_Writer([this](const a_host_buffer& b, const std::string& path) {
            shots.push_back(
                {gs.slider_vals[SLIDER],
                 std::vector<uint8_t>(b.base, b.base + static_cast<size_t>(b.rowbytes) * b.height),
                 b.rowbytes});
            a_codec_image img{b.base, b.rowbytes, b.width, b.height, false};
            std::vector<uint8_t> png;
            if (Codec_Encode(Codec_Code("PNGf"), img, 72, 100, png) != CODEC_OK) return false;
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), long(png.size()));
            return true;
        });
    }

    void TearDown() override {
        Road_Reset();
        Node_Shutdown();
        backend.reset();
        Codec_Shutdown();
        a_control_world::TearDown();
    }

    // The program's loop in small: presses and hovers go down the event road.
    void Run(const std::string& script) {
        std::vector<a_script_step> steps;
        std::string error;
        ASSERT_TRUE(Script_Parse(script, steps, error)) << error;
        host->Set_Script(std::move(steps));
        a_host_event ev;
        for (int idle = 0; idle < 50;) {
            if (!host->Event_Poll(ev)) {
                ++idle;
                continue;
            }
            if (ev.kind == HOST_EV_MOUSE_DOWN) Road_Mouse(To_Stroke(ev));
            if (ev.kind == HOST_EV_MOUSE_MOVED) Road_Hover(true, To_Stroke(ev));
        }
        EXPECT_FALSE(host->Script_Failed());
    }
};

// catches: a press, drag or Ctrl-click that changes the value without the screen showing it
// (the thumb not moved, painted outside the node's buffer, or not shown in the window)
TEST_F(Slider_Panel, press_drag_and_ctrl_click_show_the_new_value) {
    const int16_t thumb_v = NODE.top + 25;
    const int32_t thumb_h = Thumb_Left(100) + 9;
    const int32_t plus_h = NODE.left + 300;
    std::string script;
    script += "hover " + std::to_string(plus_h) + " " + std::to_string(thumb_v) + "\n";
    script += "click " + std::to_string(plus_h) + " " + std::to_string(thumb_v) + "\n";
    script += "screenshot " + out + "/1-plus.png\n";
    script += "drag " + std::to_string(thumb_h + 1) + " " + std::to_string(thumb_v) + " 0 " +
              std::to_string(thumb_v) + "\n";
    script += "screenshot " + out + "/2-drag.png\n";
    script += "click " + std::to_string(NODE.left + 9) + " " + std::to_string(thumb_v) + " option\n";
    script += "screenshot " + out + "/3-ctrl-click.png\n";
    Run(script);

    ASSERT_EQ(shots.size(), 3u);
    const int16_t values[3] = {101, 80, 100};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shots[i].value, values[i]) << "screenshot " << i + 1;
        const int32_t seen = Thumb_Column(shots[i]);
        EXPECT_NEAR(seen, Thumb_Left(values[i]) + 2, 1) << "screenshot " << i + 1;
        EXPECT_TRUE(std::filesystem::exists(out + "/" + std::to_string(i + 1) +
                                            (i == 0   ? "-plus.png"
                                             : i == 1 ? "-drag.png"
                                                      : "-ctrl-click.png")));
    }
    EXPECT_EQ(fails.internal_errors, 0);
    EXPECT_EQ(fails.missing_keys, 0);
}

} // namespace
