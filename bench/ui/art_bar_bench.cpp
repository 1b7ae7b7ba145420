// Paging through the symbol bar: one page of cells drawn from the program's art database into
// an offscreen world, cold (every thumbnail made from its picture) and warm (pages seen
// before). Target: at most 16 ms a page, so that paging shows no wait.
#include <benchmark/benchmark.h>

#include <string>

#include "art/art_file.h"
#include "art/pixt_cache.h"
#include "platform/draw.h"
#include "platform/gworld_owner.h"
#include "platform/pixmap.h"
#include "platform/port_guard.h"
#include "ui/art_bar_elements.h"
#include "ui/art_bar_paint.h"
#include "ui/art_bars.h"
#include "ui/art_thumbs.h"
#include "ui/control_procs.h"
#include "ui/interface_rec.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

// The bar area of a 1200 × 800 window.
const Rect k_bar = MakeRect(0, 0, 608, 148);

struct a_bar_scene {
    a_gworld_ptr world;
    a_bar_scene() {
        Pixels_Init(nullptr);
        Draw_Init(a_draw_inputs{});
        art::OP_Init();
        art::OP_OpenFile(TAMRIN_ART_FILE);
        art::Pixt_Cache_Init(art::PIXT_MIN_BUDGET * 100);
        Procs_Init([](const std::string&) {});
        Intf_Rec_Init();
        Art_Bars_Start();
        gs.curr_bar = SYMBOL_BAR;
        Bar_Calc_All_Desc(k_bar);
        New_GWorld(k_bar, 32, nullptr, world);
    }
    ~a_bar_scene() {
        Thumbs_Reset();
        world.reset();
        Procs_Reset();
        art::Pixt_Cache_Shutdown();
        art::OP_Stop();
        Draw_Shutdown();
    }
};

void Page_Through(benchmark::State& state, bool cold) {
    a_bar_scene scene;
    a_bar_row_desc& d = g_bars.desc[SYMBOL_BAR];
    if (d.nrows < 2) {
        state.SkipWithError("the symbol bar has fewer than two pages");
        return;
    }
    const a_port_guard port(scene.world.get());
    for (auto _ : state) {
        if (cold) Thumbs_Reset();
        Bar_NextRow(d);
        Bar_Paint_Into(k_bar);
    }
    state.counters["pages"] = d.nrows;
    state.counters["cells"] = d.ncells_tot;
}

void BM_Symbol_Bar_Page_Cold(benchmark::State& state) {
    Page_Through(state, true);
}
BENCHMARK(BM_Symbol_Bar_Page_Cold)->Unit(benchmark::kMillisecond);

void BM_Symbol_Bar_Page_Warm(benchmark::State& state) {
    Page_Through(state, false);
}
BENCHMARK(BM_Symbol_Bar_Page_Warm)->Unit(benchmark::kMillisecond);

} // namespace
