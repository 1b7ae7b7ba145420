// Reconfiguring the whole window: describing 49 nodes afresh and reconciling them with the
// list on screen, when nothing changed and when every control moved.
#include <benchmark/benchmark.h>

#include "ui/node_services.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

// Services that do nothing, so that only the list work is measured.
class a_null_backend : public a_node_backend {
  public:
    a_node_buffer next = 1;
    Rect Total_Area() override { return MakeRect(0, 0, 1024, 750); }
    void Menubar_Config(bool) override {}
    a_node_buffer Buffer_Open(const Rect&) override { return next++; }
    void Buffer_Close(a_node_buffer) override {}
    bool Buffer_Push(a_node_buffer) override { return false; }
    void Buffer_Pop_Show(a_node_buffer, a_window_ref, const Rect&, const Rect&) override {}
    void Inval(a_window_ref, const Rect&) override {}
    void Window_Show(a_window_ref, const Rect&) override {}
    void Window_Hide(a_window_ref) override {}
    void Scroll_Show(a_window_ref, int16_t, const Rect&) override {}
    void Scroll_Hide(a_window_ref, int16_t) override {}
    void Arrow_Cursor() override {}
    void Paint_Division(const a_node_rec&) override {}
    void Draw_Decoration(a_window_ref, a_decoration, const Rect&) override {}
    void Draw_Label(const a_node_rec&) override {}
    void Paint_Background(const a_node_rec&, const Rect&) override {}
    void Load_Tool_Pixt() override {}
};

class a_bench_items : public a_item_table {
  public:
    a_tri_state state = PLAIN_BUTTON;
    uint16_t nodex[64] = {};
    Point Item_Size(a_node_kind, int16_t) override { return Point{20, 30}; }
    bool Item_Hiproc(a_node_kind, int16_t, a_tri_state&) override { return false; }
    a_tri_state& Item_State(a_node_kind, int16_t) override { return state; }
    uint16_t& Item_Nodex(a_node_kind, int16_t ix) override { return nodex[ix & 63]; }
    bool Item_Key(a_node_kind, int16_t, const a_keystroke&) override { return false; }
    bool Item_Track(a_node_kind, int16_t, a_track_event, const a_mousestroke&) override { return false; }
    void Item_Paint(const a_node_rec&) override {}
    void Slider_Shift_Marks(int16_t, bool) override {}
};

void Describe(int16_t shift) {
    Rect total, g;
    Node_BeginConfig(0, total);
    Node_Add_Window(0x01000000, total, MAIN_WINDOW, g);
    Node_Add_Division(0x01030000, MakeRect(600, 0, 1024, 700), DECORATION_SOLIDCOLOR, a_pixel24{});
    Point c = {static_cast<int16_t>(10 + shift), 610};
    for (a_locator i = 1; i <= 47; ++i)
        Node_Add_OneShot(0x01030000 | (i << 8), c, 0, 1, static_cast<int16_t>(i));
    Node_EndConfig();
}

void BM_Reconfigure_Unchanged(benchmark::State& state) {
    a_null_backend backend;
    a_bench_items items;
    Node_Init(&backend, &items);
    Describe(0);
    for (auto _ : state)
        Describe(0);
    Node_Reset();
}
BENCHMARK(BM_Reconfigure_Unchanged);

void BM_Reconfigure_All_Moved(benchmark::State& state) {
    a_null_backend backend;
    a_bench_items items;
    Node_Init(&backend, &items);
    int16_t shift = 0;
    for (auto _ : state)
        Describe(shift ^= 1);
    Node_Reset();
}
BENCHMARK(BM_Reconfigure_All_Moved);

} // namespace
