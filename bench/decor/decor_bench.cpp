// Speed of a unit canvas rendered at 2400 × 1200: the first render (picture loaded, prepared
// by the render cache, scaled into the unit), a render with the prepared picture cached (the
// scaled copy), and a redraw from the unit's cached canvas world. Each reports bytes per
// second of the canvas it writes and the ratio to a memcpy of the same bytes ("x_memcpy").
#include <benchmark/benchmark.h>

#include "bench/common/bench_clock.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ctime>
#include <vector>

#include "art/art_file.h"
#include "art/art_image.h"
#include "decor/canvas_render.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/port_guard.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::effects;
using namespace tamrin::decor;
using namespace tamrin::bench;

namespace {

constexpr int kWidth = 2400, kHeight = 1200;
constexpr int kUnitRect = 3; // a rectangular unit: canvas family 1

// A 1280 × 640 family-1 canvas picture with a gradient, stored plain.
std::vector<uint8_t> Canvas_Art() {
    const int w = 1280, h = 640;
    std::vector<uint8_t> data;
    data.reserve(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data.insert(data.end(), {0, uint8_t(x), uint8_t(y), uint8_t(x + y)});
    return Build_Art({{a_keyset{1, 1, 2, 0}, Build_Pixt(w * 4, w, h, 0, 32, data)}});
}

struct a_canvas_bench {
    a_gworld_ptr target;
    std::unique_ptr<a_port_guard> port; // target is current while the bench runs
    a_cached_canvas canv{};
    a_canvas_bench() {
        Pixels_Init(nullptr);
        Draw_Init(a_draw_inputs{});
        OP_Init();
        Pixt_Cache_Init(PIXT_MIN_BUDGET * 100);
        Cache_Init(4000000000LL, nullptr);
        OP_OpenMemory(Canvas_Art(), "bench");
        New_GWorld(MakeRect(0, 0, kWidth, kHeight), 32, nullptr, target);
        port = std::make_unique<a_port_guard>(target);
        Init_CV(canv.cv);
        canv.cv.canvas_key = a_keyset{2, 1, 2, 0};
    }
    ~a_canvas_bench() {
        port.reset();
        target.reset();
        Dispose_Cached_Canvas(canv);
        Cache_Shutdown();
        Pixt_Cache_Shutdown();
        OP_Stop();
        Draw_Reset();
        Pixels_Shutdown();
    }
};

template <class F> void Measure(benchmark::State& state, F&& body) {
    const size_t bytes = size_t(kWidth) * kHeight * 4;
    const double copy = Memcpy_Seconds(bytes);
    double total = 0;
    for (auto _ : state) {
        const double t0 = Cpu_Seconds();
        body();
        total += Cpu_Seconds() - t0;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["pixels_per_s"] =
        benchmark::Counter(double(state.iterations()) * kWidth * kHeight, benchmark::Counter::kIsRate);
    state.counters["x_memcpy"] = total / double(state.iterations()) / copy;
}

void BM_Canvas_2400x1200_First_Render(benchmark::State& state) {
    a_canvas_bench b;
    const Rect all = MakeRect(0, 0, kWidth, kHeight);
    Measure(state, [&] {
        Cache_Clear();
        Render_Picture_Canvas(kUnitRect, b.canv.cv, all);
    });
}
BENCHMARK(BM_Canvas_2400x1200_First_Render)->Unit(benchmark::kMillisecond);

void BM_Canvas_2400x1200_Prepared(benchmark::State& state) {
    a_canvas_bench b;
    const Rect all = MakeRect(0, 0, kWidth, kHeight);
    Render_Picture_Canvas(kUnitRect, b.canv.cv, all);
    Measure(state, [&] { Render_Picture_Canvas(kUnitRect, b.canv.cv, all); });
}
BENCHMARK(BM_Canvas_2400x1200_Prepared)->Unit(benchmark::kMillisecond);

void BM_Canvas_2400x1200_Cached_Redraw(benchmark::State& state) {
    a_canvas_bench b;
    const Rect all = MakeRect(0, 0, kWidth, kHeight);
    Render_Canvas(true, kUnitRect, b.canv, all, all);
    Measure(state, [&] { Render_Canvas(true, kUnitRect, b.canv, all, all); });
}
BENCHMARK(BM_Canvas_2400x1200_Cached_Redraw)->Unit(benchmark::kMillisecond);

} // namespace
