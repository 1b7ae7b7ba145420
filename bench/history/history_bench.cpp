// The history's two costs on a 2-up disc project (two 117.5 mm discs, each with its own
// 1,200 × 1,200 pasted photo, a smaller one, two texts and a painted band): recording one snapshot (the
// document to bytes, written to its slot file) and restoring one (the slot file read, checked
// and made the document). The target is at most 20 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/object_table.h"
#include "content/photo_import.h"
#include "content/text_params.h"
#include "content/text_rec.h"
#include "content/text_state.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "history/history.h"
#include "history/history_op.h"
#include "layouts/coord_mapping.h"
#include "layouts/record/layout_ids.h"
#include "platform/draw.h"
#include "platform/font_list.h"
#include "platform/port_guard.h"

namespace {

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::content;
using namespace tamrin::document;

layouts::a_template Two_Discs() {
    layouts::a_template t{};
    std::snprintf(t.label, layouts::LABEL_LEN, "Two discs");
    t.papersize = a_fpoint{215.9f, 279.4f};
    t.nunits = 2;
    for (uint32_t i = 0; i < 2; ++i) {
        layouts::a_unit& u = t.units[i];
        u.kind = layouts::UNIT_CD;
        const float top = 17.46f + 127.0f * float(i);
        u.bbox = a_frect{49.21f, top, 49.21f + 117.475f, top + 117.475f};
        u.meas[0] = 58.74f;
        u.meas[1] = 20.64f;
    }
    return t;
}

void Add_Photo(a_oj_master& m, int32_t size, Point at, const Rect& bounds) {
    a_masked_gworld_owner mw;
    if (New_MW(MakeRect(0, 0, size, size), mw) != noErr) return;
    for (int32_t y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<a_win_pixel32*>(PixMap_Row(mw->fore->pix, y));
        for (int32_t x = 0; x < size; ++x)
            row[x] = Make_Pixel32(uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255);
    }
    a_photo_source src;
    src.kind = effects::SOURCE_CLIPBOARD;
    Photo_New_External2(m, src, at, mw, bounds);
}

void Add_Text(a_oj_master& m, const std::u16string& s, int32_t fontx, Point at) {
    a_om_ptr om = New_OM_Rec();
    for (int p = 0; p < NTEXTPARAMS; ++p)
        (*om).*TEXT_PARAMS[p].field = TEXT_PARAMS[p].def;
    om->size = 20;
    om->fontx = uint32_t(fontx);
    om->anchor = om->rotcenter = at;
    om->opacity = 100;
    UniStr_To_OM(*om, s);
    Obj_Append(m, TEXT_BLOCK, nullptr, std::move(om));
}

// A painted band across the disc in its paint layer.
void Paint_Stroke(a_doc_unit& up) {
    if (!Sync_Existence(true, up, PAINT1_LAYER)) return;
    up.paintinuse = true;
    const Rect b = up.paintbounds;
    for (int32_t y = b.top + Rect_Height(b) / 3; y < b.top + Rect_Height(b) / 2; ++y) {
        auto* colour = reinterpret_cast<a_win_pixel32*>(PixMap_Row(up.layers[PAINT1_LAYER].world->pix, y));
        uint8_t* cover = PixMap_Row(up.layers[PAINT1_LAYER].mask->pix, y);
        for (int32_t x = 0; x < Rect_Width(b); ++x) {
            colour[x] = Make_Pixel32(uint8_t(x), uint8_t(y), 90, 255);
            cover[x] = uint8_t(128 + (x & 127));
        }
    }
}

// The program's modules the document needs, and the project.
struct a_bench_world {
    std::filesystem::path dir;
    a_bench_world() {
        dir = std::filesystem::temp_directory_path() / "tamrin-bench-history";
        std::filesystem::create_directories(dir);
        Fonts_Init(a_font_inputs{});
        Pixels_Init(nullptr);
        Draw_Init(a_draw_inputs{});
        effects::Cache_Init(4000000000LL, nullptr);
        layouts::Mapping_Stack_Init();
        a_oj_hooks h;
        h.text = Text_Table_Ops();
        Obj_Init(h);
        Text_Init(a_text_inputs{});
        a_doc_plugins plugins;
        plugins.new_content = [](a_doc_unit& up, const layouts::a_unit& spec) {
            up.content = New_Unit_Content(spec.kind);
        };
        plugins.dispose_content = [](a_doc_unit& up) { content::Dispose_Unit_Content(up.content); };
        Doc_Init(plugins);
        history::History_Init(history::a_history_services{}, dir.string());
        Doc_New(Two_Discs());
        const int32_t font = std::max(1, Default_FontX());
        for (uint32_t ux = 1; ux <= 2; ++ux) {
            a_doc_unit& up = g_doc.unit(ux);
            if (up.clonef) {
                Dispose_Unit_Content(up);
                New_Doc_Unit(ux);
            }
            a_oj_master& m = up.content->oj;
            Add_Photo(m, 1200, MakePoint(600, 600), up.paintbounds);
            Add_Photo(m, 300, MakePoint(400, 800), up.paintbounds);
            Add_Text(m, u"Summer Holiday", font, MakePoint(600, 200));
            Add_Text(m, u"Photos 2026", font, MakePoint(600, 850));
            Paint_Stroke(up);
        }
        history::History_Base();
    }
    ~a_bench_world() {
        history::History_Stop();
        Doc_Shutdown();
        Text_Shutdown();
        Obj_Shutdown();
        layouts::Mapping_Stack_Shutdown();
        effects::Cache_Shutdown();
        Draw_Reset();
        Pixels_Shutdown();
        Fonts_Shutdown();
        std::filesystem::remove_all(dir);
    }
};

void BM_Snapshot_Two_Up_Disc(benchmark::State& state) {
    a_bench_world world;
    for (auto _ : state)
        history::History_Emit(history::OP_BLOCK_MOVEXY);
    state.counters["paint_pixels"] =
        double(Rect_Width(g_doc.unit(1).paintbounds)) * Rect_Height(g_doc.unit(1).paintbounds);
    state.counters["objects"] = double(g_doc.unit(1).content->oj.nlist + g_doc.unit(2).content->oj.nlist);
}
BENCHMARK(BM_Snapshot_Two_Up_Disc)->Unit(benchmark::kMillisecond);

void BM_Restore_Two_Up_Disc(benchmark::State& state) {
    a_bench_world world;
    history::History_Emit(history::OP_BLOCK_MOVEXY);
    const int slotx = history::History_Ring().curr;
    for (auto _ : state)
        if (!history::Restore_State(slotx)) state.SkipWithError("the restore failed");
}
BENCHMARK(BM_Restore_Two_Up_Disc)->Unit(benchmark::kMillisecond);

} // namespace
