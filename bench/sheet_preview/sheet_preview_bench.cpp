// Redrawing the sheet preview once its unit pictures are cached: the plain-paper 2-up disc sheet
// and the 10-up business-card sheet, each unit 1 holding a canvas picture and a few symbols and
// the others its clones, drawn with frames into a 660 × 700 preview box. Target: at most 16 ms
// per redraw. The markers (checkboxes and numbers, drawn by the interface) are not included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "art/art_file.h"
#include "art/art_image.h"
#include "art/pixt_cache.h"
#include "content/photo.h"
#include "content/unit_content.h"
#include "decor/canvas.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "layouts/coord_mapping.h"
#include "layouts/layout_lookup.h"
#include "layouts/sheet_preview.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"
#include "platform/draw.h"
#include "platform/port_guard.h"
#include "render/outer_mask.h"
#include "render/sheet_picture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::render;

namespace {

// Pixels are 255, x, y, 40, with x and y wrapping past 255. Unlike the render bench, there is no
// disc mask here.
std::vector<uint8_t> Pixt32(int w, int h) {
    std::vector<uint8_t> data;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data.insert(data.end(), {255, uint8_t(x), uint8_t(y), 40});
    return Build_Pixt(w * 4, w, h, 0, 32, data);
}

// Sets up the subsystems and the document, picks a layout by name, adds symbols to unit 1, and
// computes the preview mapping into a 660 × 700 world. The cache persists across Redraw calls so
// later redraws can reuse scaled pictures.
struct a_sheet_scene {
    a_gworld_ptr target;
    a_coord_mapping mapping{};
    a_preview_cache cache;
    // This stays false if the layout is not found or no target world was made. The destructor
    // still shuts everything down either way.
    bool ok = false;

    explicit a_sheet_scene(const char* layout) {
        Pixels_Init(nullptr);
        Draw_Init(a_draw_inputs{});
        OP_Init();
        // A single 120 × 120 picture under {11,1,1,1} backs all six symbols.
        std::vector<a_test_item> items = {{a_keyset{11, 1, 1, 1}, Pixt32(120, 120)}};
        OP_OpenMemory(Build_Art(items), "bench");
        Pixt_Cache_Init(PIXT_MIN_BUDGET * 100);
        effects::Cache_Init(8000000000LL, nullptr);
        Mapping_Stack_Init();
        Obj_Init(a_oj_hooks{});
        Render_Init(a_render_settings{});
        a_doc_plugins plugins;
        // Doc_Init gets hooks that give each document unit content of its own kind and dispose of
        // it later.
        plugins.new_content = [](a_doc_unit& u, const a_unit& spec) {
            u.content = New_Unit_Content(spec.kind);
        };
        plugins.dispose_content = [](a_doc_unit& u) { Dispose_Unit_Content(u.content); };
        Doc_Init(plugins);
        Build_Template_List();
        if (!Proj_PickLayout2(Find_Template_By_Name(layout, English_Layout_Texts()))) return;
        // Symbols are added to unit 1 only.
        a_doc_unit& u = g_doc.unit(1);
        // The six symbols sit at sevenths of the width, halfway down. For example, a right edge of
        // 700 gives x = 100, 200, … 600. Each has size 2000 and a red byte of 40 × i.
        for (int i = 0; i < 6; ++i)
            Symbol_New_At(u.content->oj, a_keyset{11, 1, 1, 1},
                          MakePoint(u.paintbounds.right * (i + 1) / 7, u.paintbounds.bottom / 2), 2000,
                          Make_Pixel32(uint8_t(40 * i), 80, 160, 255), u.paintbounds);
        const Rect box = MakeRect(0, 0, 660, 700);
        New_GWorld(box, 32, nullptr, target);
        a_shape_context ctx;
        ctx.doc_template = &g_doc.doc_template;
        a_frect fused;
        // The mapping is fitted into a rectangle inset from the 660 × 700 box by 16 pixels on the
        // left, right and bottom and 32 on top.
        PrintPreview_Calc_Mapping(ctx, g_doc.doc_template, MakeRect(16, 32, 644, 684), true, mapping, fused);
        // ok depends only on the target world being made; the mapping call's outcome is not
        // checked.
        ok = target != nullptr;
    }
    ~a_sheet_scene() {
        // The preview cache and the target are released before the document and subsystems shut
        // down.
        cache.Clear();
        target.reset();
        Doc_Shutdown();
        Render_Shutdown();
        Obj_Shutdown();
        Mapping_Stack_Shutdown();
        effects::Cache_Shutdown();
        Pixt_Cache_Shutdown();
        OP_Stop();
        Draw_Reset();
        Pixels_Shutdown();
    }
    void Redraw() {
        // The port guard makes the target world the drawing port for the length of the paint.
        const a_port_guard port(target);
        a_sheet_look look;
        look.showck = look.showid = look.showhi = true;
        look.framet = 2;
        PrintPreview_Paint2(look, mapping, cache, nullptr);
    }
};

void Bench_Redraw(benchmark::State& state, const char* layout) {
    a_sheet_scene s(layout);
    if (!s.ok) {
        state.SkipWithError("layout not found");
        return;
    }
    s.Redraw(); // renders and scales every master once
    // The scaling count is captured after the warm-up redraw, so the "rescaled" counter covers
    // only the timed redraws.
    const uint32_t scaled = s.cache.Scalings();
    for (auto _ : state)
        s.Redraw();
    // This reports the chosen template's unit count, for example to tell the 2-up and 10-up runs
    // apart.
    state.counters["units"] = double(g_doc.doc_template.nunits);
    state.counters["rescaled"] = double(s.cache.Scalings() - scaled); // 0: every redraw hit the cache
}

void BM_Preview_2up_Discs(benchmark::State& state) {
    Bench_Redraw(state, "-AAA_CD00A4_");
}
BENCHMARK(BM_Preview_2up_Discs)->Unit(benchmark::kMillisecond);

void BM_Preview_10up_Cards(benchmark::State& state) {
    Bench_Redraw(state, "-AAA_BC00A4_");
}
BENCHMARK(BM_Preview_10up_Cards)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
