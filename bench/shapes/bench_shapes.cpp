// Unit regions and outlines are rebuilt at every paint and print: their cost at canvas size.
#include <benchmark/benchmark.h>

#include "layouts/outline.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/platform_init.h"
#include "platform/port_guard.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

// Fills a zeroed a_iunit with a shape, a box and up to four integer measures; measures not given
// stay 0.
a_iunit IUnit(a_shape shape, Rect box, int16_t m1, int16_t m2 = 0, int16_t m3 = 0, int16_t m4 = 0) {
    a_iunit u{};
    u.shape = shape;
    u.bbox = box;
    u.imeas[0] = m1;
    u.imeas[1] = m2;
    u.imeas[2] = m3;
    u.imeas[3] = m4;
    return u;
}

// DenseRange(0, 2) passes indices 0 to 2 into this table, so each benchmark runs once per shape.
const a_iunit k_units[] = {
    IUnit(SHAPE_RING, MakeRect(0, 0, 1200, 1200), 410),
    IUnit(SHAPE_BIZHOCKEY, MakeRect(0, 0, 800, 590), 220),
    IUnit(SHAPE_AUDIOFACE, MakeRect(0, 0, 1280, 920), 0, 229, 867, 229),
};

void BM_Unit_Region(benchmark::State& state) {
    const a_iunit& u = k_units[state.range(0)];
    for (auto _ : state) {
        a_region_ptr rgn;
        // A fresh region is built on every iteration and freed when rgn leaves scope.
        Calc_Unit_Region(true, u, rgn);
        benchmark::DoNotOptimize(rgn->bands.size());
    }
}
BENCHMARK(BM_Unit_Region)->DenseRange(0, 2);

void BM_Dashed_Outline(benchmark::State& state) {
    Platform_Init({});
    {
        a_gworld_ptr world;
        // At 1300 × 1300, the world is larger than the biggest box in k_units, which is 1280 ×
        // 920.
        if (New_GWorld(MakeRect(0, 0, 1300, 1300), 32, nullptr, world) != noErr) {
            state.SkipWithError("no world");
            return;
        }
        const a_port_guard port(world);
        const a_iunit& u = k_units[state.range(0)];
        for (auto _ : state)
            Outline_Shape2(false, true, true, DASHED_LINE, 1, 5, INSIDE_BLEED, u);
    }
    Platform_Shutdown();
}
BENCHMARK(BM_Dashed_Outline)->DenseRange(0, 2);

} // namespace
