// A full print rendering of a 1200 × 1200 disc unit with a picture canvas and 20 symbols (half
// of them with drop shadows): with a cold render cache (every symbol rendered by the effects)
// and a warm one (every symbol found in the cache). Reports the ratio of the warm render to a
// memcpy of the unit's bytes times its layer count ("x_memcpy": canvas, the table's entries and
// the outer mask each count as one layer).
#include <benchmark/benchmark.h>

#include "bench/common/bench_clock.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "art/art_file.h"
#include "art/art_image.h"
#include "decor/canvas.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "content/photo.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "layouts/coord_mapping.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "render/outer_mask.h"
#include "render/unit_render.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::effects;
using namespace tamrin::decor;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::render;
using namespace tamrin::bench;

namespace {

// Side of the square unit in pixels. It sets the paint bounds and the per-layer byte count that
// BM_Print_Warm compares against memcpy.
constexpr int kSide = 1200;
constexpr int kSymbols = 20;

// Builds w × h pixels of 4 bytes each, in the order 255, x, y, 40, with x and y cut to a byte.
// With disc set, every pixel outside the inscribed circle becomes 255, 255, 255, 255. For example,
// at w = h = 120 the radius is 60, so corner pixel (0, 0) has dx = dy = -60; 7,200 ≥ 3,600 puts it
// outside.
std::vector<uint8_t> Pixt32(int w, int h, bool disc) {
    std::vector<uint8_t> data;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2, dy = y - h / 2;
            const bool in = !disc || dx * dx + dy * dy < (w / 2) * (w / 2);
            data.insert(data.end(),
                        {255, uint8_t(in ? x : 255), uint8_t(in ? y : 255), uint8_t(in ? 40 : 255)});
        }
    // The row stride is w * 4 bytes and the depth is 32.
    return Build_Pixt(w * 4, w, h, 0, 32, data);
}

// Holds one CD template and one document unit. The constructor starts the subsystems in a fixed
// order, and the destructor disposes the unit's content and then shuts them down in the reverse
// order.
struct a_scene {
    a_template t{};
    a_doc_unit up{};

    a_scene() {
        Pixels_Init(nullptr);
        Draw_Init(a_draw_inputs{});
        OP_Init();
        const int16_t fam = Unit_To_Canv_Prefix(UNIT_CD);
        // Two pictures are keyed under the CD canvas family and two under the symbol keys
        // {11,1,1,1} and {11,1,2,1}, which the symbol loop alternates between.
        std::vector<a_test_item> items = {
            {a_keyset{1, fam, 2, 1}, Pixt32(400, 400, false)},
            {a_keyset{2, fam, 2, 1}, Pixt32(40, 40, false)},
            {a_keyset{11, 1, 1, 1}, Pixt32(120, 120, true)},
            {a_keyset{11, 1, 2, 1}, Pixt32(160, 100, true)},
        };
        // The items are put into Compare_Keys order before Build_Art packs them into the in-memory
        // art file.
        std::sort(items.begin(), items.end(),
                  [](const a_test_item& x, const a_test_item& y) { return Compare_Keys(x.key, y.key) < 0; });
        OP_OpenMemory(Build_Art(items), "bench");
        Pixt_Cache_Init(PIXT_MIN_BUDGET * 100);
        // The render cache is given a budget of 8,000,000,000. BM_Print_Cold empties it explicitly
        // each iteration rather than relying on eviction.
        Cache_Init(8000000000LL, nullptr);
        Mapping_Stack_Init();
        Obj_Init(a_oj_hooks{});
        Render_Init(a_render_settings{});
        t.nunits = 1;
        t.units[0].kind = UNIT_CD;
        t.units[0].bbox = a_frect{0.0f, 0.0f, 120.0f, 120.0f};
        t.units[0].meas[0] = 15.0f;
        up.paintbounds = MakeRect(0, 0, kSide, kSide);
        up.content = New_Unit_Content(UNIT_CD);
        // The 40 × 40 picture under {2, fam, 2, 1} becomes the unit's canvas.
        Canvas_Select(up.content->canv.cv, a_keyset{2, fam, 2, 1}, false);
        // Symbols sit on a 5 × 4 grid at x = 150 + (i % 5) × 220 and y = 200 + (i / 5) × 240. For
        // example, i = 7 gives (590, 440), and i = 19 gives (1030, 920), still inside the 1200
        // square. Sizes cycle through 800 to 1100. The red byte wraps, so i = 19 gives 380, stored
        // as 124.
        for (int i = 0; i < kSymbols; ++i) {
            const a_keyset key{11, 1, int16_t(1 + i % 2), 1};
            const Point c = MakePoint(150 + (i % 5) * 220, 200 + (i / 5) * 240);
            const int32_t omx = Symbol_New_At(up.content->oj, key, c, int16_t(800 + 100 * (i % 4)),
                                              Make_Pixel32(uint8_t(20 * i), 60, 120, 255), up.paintbounds);
            a_ph_rec& ph = *up.content->oj.at(omx).ph;
            // Angles are multiples of 150 below 900. For example, i = 7 gives 1050 % 900 = 150.
            ph.spec.angle = int16_t(i * 150 % 900);
            // Even-numbered symbols get a shadow, which is 10 of the 20.
            ph.spec.shadf = i % 2 == 0;
            // The destination box is computed once the angle and shadow flag are final.
            Photo_Calc_DstBox(ph);
        }
    }
    ~a_scene() {
        Dispose_Unit_Content(up.content);
        Render_Shutdown();
        Obj_Shutdown();
        Mapping_Stack_Shutdown();
        Cache_Shutdown();
        Pixt_Cache_Shutdown();
        OP_Stop();
        Draw_Reset();
        Pixels_Shutdown();
    }
};

// Prints the template's unit 1 over the whole paint bounds. The returned world is freed when w
// leaves scope, so that release is inside the timed region.
void Render_Once(a_scene& s) {
    a_gworld_ptr w = Render_Unit_Print(s.t, 1, s.up, s.up.paintbounds);
    benchmark::DoNotOptimize(w.get());
}

void BM_Print_Cold(benchmark::State& state) {
    a_scene s;
    for (auto _ : state) {
        // Emptying the cache is kept out of the timing, so each timed render finds no cached
        // symbol.
        state.PauseTiming();
        Cache_Clear();
        state.ResumeTiming();
        Render_Once(s);
    }
}
BENCHMARK(BM_Print_Cold)->Unit(benchmark::kMillisecond);

void BM_Print_Warm(benchmark::State& state) {
    a_scene s;
    // One untimed render fills the render cache before the timed loop.
    Render_Once(s);
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // CPU time is taken here alongside the framework's own timing; only this CPU total feeds
        // x_memcpy.
        const double t0 = Cpu_Seconds();
        Render_Once(s);
        total += Cpu_Seconds() - t0;
        ++n;
    }
    // The unit's 32-bit bytes times the layers composed: canvas, every table entry, outer mask.
    const size_t layers = size_t(s.up.content->oj.nlist) + 2;
    const size_t bytes = size_t(kSide) * kSide * 4 * layers;
    state.counters["layers"] = double(layers);
    // When no iteration ran, n is 0 and the ratio is reported as 0 instead of dividing by zero.
    state.counters["x_memcpy"] = n ? (total / double(n)) / Memcpy_Seconds(bytes) : 0.0;
}
BENCHMARK(BM_Print_Warm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
