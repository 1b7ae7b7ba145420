// The catalog is filtered and sorted once at start-up, and a layout is expanded whenever a
// project is started or previewed: both should stay well under a frame.
#include <benchmark/benchmark.h>

#include "layouts/template.h"
#include "layouts/template_list.h"

using namespace tamrin;
using namespace tamrin::layouts;

static void BM_Build_Template_List(benchmark::State& state) {
    for (auto _ : state) {
        Build_Template_List();
        benchmark::DoNotOptimize(Template_List_Count());
    }
    Template_List_Reset();
}
BENCHMARK(BM_Build_Template_List);

static void BM_Expand_Every_Layout(benchmark::State& state) {
    static a_template t;
    for (auto _ : state) {
        uint32_t units = 0;
        for (uint32_t i = 0; i < NTEMPLATES; ++i) {
            Expand_Template(g_catalog_rows[i], t);
            for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
                Rect r{};
                Calc_Unit_Bounds(t.unit(ux), r);
                units += r.right > 0;
            }
        }
        benchmark::DoNotOptimize(units);
    }
    state.SetItemsProcessed(state.iterations() * NTEMPLATES);
}
BENCHMARK(BM_Expand_Every_Layout);
