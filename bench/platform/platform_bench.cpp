// Speed of the region engine and of filling a 1200 × 1200 32-bit world, against memset and
// memcpy of the same bytes. The "ratio" counter is our time divided by the plain operation's
// time (1.0 = as fast as memset/memcpy). The disc region paint covers about 72 % of the bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/draw.h"
#include "platform/gworld_owner.h"
#include "platform/pixmap_owner.h"
#include "platform/platform_init.h"
#include "platform/region.h"
#include "platform/seed_fill.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

constexpr int32_t kSide = 1200;

struct a_world_fixture {
    a_gworld_ptr world_owner;
    a_gworld_rec* world = nullptr;
    a_world_fixture() {
        Platform_Reset();
        New_GWorld(MakeRect(0, 0, kSide, kSide), 32, nullptr, world_owner);
        world = world_owner.get();
        Set_GWorld(world);
    }
    ~a_world_fixture() {
        world_owner.reset();
        Platform_Reset();
    }
};

// Times `op` and, interleaved with it (outside the benchmark's own timing), a memset or
// memcpy of the same number of bytes; "ratio" = wall time of op ÷ wall time of the plain
// operation, so a loaded machine slows both alike.
template <class Op> void Run_Against_Plain(benchmark::State& state, size_t bytes, bool copy, Op op) {
    std::vector<uint8_t> a(bytes, 1), b(bytes, 2);
    using clock = std::chrono::steady_clock;
    double ours = 0, plain = 0;
    int i = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        op();
        benchmark::ClobberMemory();
        auto t1 = clock::now();
        state.PauseTiming();
        auto t2 = clock::now();
        if (copy)
            std::memcpy(b.data(), a.data(), bytes);
        else
            std::memset(b.data(), ++i, bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
        auto t3 = clock::now();
        state.ResumeTiming();
        ours += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t3 - t2).count();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}

void BM_Fill32_PaintRect(benchmark::State& state) {
    a_world_fixture f;
    SetForeColor(200, 100, 50);
    Run_Against_Plain(state, size_t(PixMap_Len(f.world->pix)), false,
                      [&] { PaintRect(f.world->pix.bounds); });
}
BENCHMARK(BM_Fill32_PaintRect)->Unit(benchmark::kMicrosecond);

void BM_Fill32_PixMap32_Fill(benchmark::State& state) {
    a_world_fixture f;
    Run_Against_Plain(state, size_t(PixMap_Len(f.world->pix)), false,
                      [&] { PixMap32_Fill(f.world->pix, Make_Pixel32(200, 100, 50)); });
}
BENCHMARK(BM_Fill32_PixMap32_Fill)->Unit(benchmark::kMicrosecond);

void BM_Copy32_GWorld(benchmark::State& state) {
    a_world_fixture f;
    a_gworld_ptr dst;
    Copy_GWorld(f.world, dst);
    Run_Against_Plain(state, size_t(PixMap_Len(f.world->pix)), true, [&] { Copy_GWorld(f.world, dst); });
}
BENCHMARK(BM_Copy32_GWorld)->Unit(benchmark::kMicrosecond);

// A disc-like label region: outer circle minus hub hole, as the unit shapes build it.
void BM_Region_DiscMinusHub(benchmark::State& state) {
    a_region disc_rgn, hub_rgn;
    RgnHandle disc = &disc_rgn, hub = &hub_rgn;
    for (auto _ : state) {
        OvalRgn(disc, MakeRect(0, 0, kSide, kSide));
        OvalRgn(hub, MakeRect(450, 450, 750, 750));
        DiffRgn(disc, hub, disc);
        benchmark::DoNotOptimize(disc->bands.data());
    }
    state.counters["spans"] = double(Rgn_Span_Count(disc));
}
BENCHMARK(BM_Region_DiscMinusHub)->Unit(benchmark::kMicrosecond);

void BM_Region_SetOps(benchmark::State& state) {
    a_region a_rgn, b_rgn, out_rgn;
    RgnHandle a = &a_rgn, b = &b_rgn, out = &out_rgn;
    OvalRgn(a, MakeRect(0, 0, kSide, kSide));
    RoundRectRgn(b, MakeRect(300, 100, 1100, 1150), 200, 200);
    for (auto _ : state) {
        UnionRgn(a, b, out);
        SectRgn(a, b, out);
        XorRgn(a, b, out);
        benchmark::DoNotOptimize(out->xs.data());
    }
}
BENCHMARK(BM_Region_SetOps)->Unit(benchmark::kMicrosecond);

void BM_Region_Inset(benchmark::State& state) {
    a_region a_rgn, work_rgn;
    RgnHandle a = &a_rgn, work = &work_rgn;
    OvalRgn(a, MakeRect(0, 0, kSide, kSide));
    for (auto _ : state) {
        CopyRgn(a, work);
        InsetRgn(work, 8, 8);
        benchmark::DoNotOptimize(work->xs.data());
    }
}
BENCHMARK(BM_Region_Inset)->Unit(benchmark::kMicrosecond);

void BM_Region_Paint32(benchmark::State& state) {
    a_world_fixture f;
    a_region disc_rgn, hub_rgn;
    RgnHandle disc = &disc_rgn, hub = &hub_rgn;
    OvalRgn(disc, f.world->pix.bounds);
    OvalRgn(hub, MakeRect(450, 450, 750, 750));
    DiffRgn(disc, hub, disc);
    SetForeColor(10, 20, 30);
    Run_Against_Plain(state, size_t(PixMap_Len(f.world->pix)), false, [&] { PaintRgn(disc); });
}
BENCHMARK(BM_Region_Paint32)->Unit(benchmark::kMicrosecond);

// Bucket fill of a whole 1200 × 1200 32-bit world of one colour (the worst case of the span walk).
void BM_SeedFill32(benchmark::State& state) {
    a_world_fixture f;
    a_pixmap_owner mask;
    New_PixMap(mask, f.world->pix.bounds, 1, nullptr);
    Rect bbox;
    for (auto _ : state) {
        PixMap_Zero(*mask);
        SeedFill(f.world, *mask, 600, 600, bbox);
        benchmark::DoNotOptimize(mask->baseAddr);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSide * kSide);
}
BENCHMARK(BM_SeedFill32)->Unit(benchmark::kMillisecond);

} // namespace
