// Speed of the effect stages on a 1200 × 1200 symbol, each as pixels per second and as a
// multiple of the time a memcpy of the bytes it writes takes ("x_memcpy": colour plus mask).
#include <benchmark/benchmark.h>

#include "bench/common/bench_clock.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "effects/effects.h"
#include "platform/draw.h"
#include "platform/gworld_owner.h"

#include <utility>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::effects;
using namespace tamrin::bench;

namespace {

constexpr int SIDE = 1200;

// Runs prepare (untimed) and then body once per iteration; pixels is the size of the picture
// the stage writes.
template <class P, class F> void Measure(benchmark::State& state, int64_t pixels, P&& prepare, F&& body) {
    const double copy = Memcpy_Seconds(static_cast<size_t>(pixels) * 5);
    double total = 0;
    for (auto _ : state) {
        prepare();
        const double t0 = Cpu_Seconds();
        body();
        total += Cpu_Seconds() - t0;
    }
    const double per = total / static_cast<double>(state.iterations());
    state.counters["pixels_per_s"] = static_cast<double>(pixels) / per;
    state.counters["x_memcpy"] = per / copy;
}

template <class F> void Measure(benchmark::State& state, int64_t pixels, F&& body) {
    Measure(
        state, pixels, [] {}, body);
}

struct a_setup {
    a_setup() {
        Pixels_Init(nullptr);
        Draw_Init(a_draw_inputs{});
    }
};

// The symbol: a coverage disc with soft noise, coloured.
a_masked_gworld_owner Make_Symbol() {
    static a_setup setup;
    a_masked_gworld_owner mw;
    New_MW(MakeRect(0, 0, SIDE, SIDE), mw);
    for (int y = 0; y < SIDE; ++y) {
        auto* c = reinterpret_cast<a_win_pixel32*>(PixMap_Row(mw->fore->pix, y));
        uint8_t* m = PixMap_Row(mw->mask->pix, y);
        for (int x = 0; x < SIDE; ++x) {
            const int dx = x - SIDE / 2, dy = y - SIDE / 2;
            m[x] = dx * dx + dy * dy < (SIDE / 2) * (SIDE / 2) ? 255 : static_cast<uint8_t>((x * 7 + y) & 63);
            c[x] =
                Make_Pixel32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y));
        }
    }
    return mw;
}

a_spec Plain_Spec() {
    a_spec s;
    Null_Spec(s);
    return s;
}

void BM_Sizing(benchmark::State& state) {
    const a_masked_gworld_owner in = Make_Symbol();
    a_spec s = Plain_Spec();
    s.scalingh = s.scalingv = 800;
    Measure(state, int64_t{960} * 960, [&] {
        a_masked_gworld_owner out;
        Apply_Basic(FOR_SCREEN, s, true, *in, out);
    });
}

void BM_Rotation(benchmark::State& state) {
    const a_masked_gworld_owner in = Make_Symbol();
    Rect r;
    a_gworld_ptr none;
    Rotate_GWorld(300, in->bounds, nullptr, r, none);
    // The stage consumes its input: each turn gets a fresh copy, made outside the timing.
    a_masked_gworld_owner work;
    auto copy_input = [&] {
        a_gworld_ptr fore, mask;
        Copy_GWorld(in->fore, fore);
        Copy_GWorld(in->mask, mask);
        work->bounds = in->bounds;
        Set_MW_Fore(work, std::move(fore));
        Set_MW_Mask(work, std::move(mask));
    };
    Measure(state, int64_t{Rect_Width(r)} * Rect_Height(r), copy_input, [&] {
        a_masked_gworld_owner out;
        Apply_Rotation(FOR_SCREEN, 300, work, out);
    });
}

void BM_Colour(benchmark::State& state) {
    const a_masked_gworld_owner in = Make_Symbol();
    Measure(state, int64_t{SIDE} * SIDE, [&] { PixMap32_HSV(in->fore->pix, 120, 36, 50, 50); });
}

void BM_Darkness(benchmark::State& state) {
    const a_masked_gworld_owner in = Make_Symbol();
    Measure(state, int64_t{SIDE} * SIDE, [&] { Effect_Darkness(in->fore->pix, 60); });
}

void BM_Opacity(benchmark::State& state) {
    a_masked_gworld_owner in = Make_Symbol();
    Measure(state, int64_t{SIDE} * SIDE, [&] { Apply_Opacity(99, in); });
}

void BM_Shadow(benchmark::State& state) {
    a_masked_gworld_owner in = Make_Symbol();
    const int side = SIDE + 2 * 2;
    Measure(state, int64_t{side} * side, [&] {
        a_masked_gworld_owner body, shad;
        Apply_Shadow(4, 4, 75, 2, Make_Pixel32(0, 0, 0), in, body, shad);
        in = std::move(body);
    });
}

void BM_Shadow_Blur(benchmark::State& state) {
    const a_masked_gworld_owner in = Make_Symbol();
    Measure(state, int64_t{SIDE} * SIDE, [&] { Blur_PixMap8(in->mask->pix, in->bounds, 1); });
}

void BM_Whole_Symbol(benchmark::State& state) {
    const a_masked_gworld_owner in = Make_Symbol();
    a_spec s = Plain_Spec();
    s.scalingh = s.scalingv = 800;
    s.angle = 300;
    s.color_dist = 36;
    s.color_hue = 120;
    s.opacity = 60;
    s.shadf = 1;
    Measure(state, int64_t{960} * 960, [&] {
        a_masked_gworld_owner body, shad;
        Apply_Effects(FOR_SCREEN, s, *in, body, shad);
    });
}

} // namespace

BENCHMARK(BM_Sizing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Colour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Darkness)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Opacity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shadow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shadow_Blur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole_Symbol)->Unit(benchmark::kMillisecond);
