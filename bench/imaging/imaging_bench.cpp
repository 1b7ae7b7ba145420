// Speed of the heaviest imaging paths, each as bytes per second of the picture it writes and
// as a multiple of the time a memcpy of the same bytes takes ("x_memcpy").
#include <benchmark/benchmark.h>

#include "bench/common/bench_clock.h"

#include <algorithm>
#include <ctime>
#include <cstring>
#include <vector>

#include "imaging/masked_copy.h"
#include "imaging/pix_rows.h"
#include "imaging/transfer.h"
#include "imaging/transform.h"
#include "platform/gworld_owner.h"
#include "platform/pixmap_owner.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::bench;

namespace {

void Fill_Pattern(PixMap& pix) {
    for (int y = 0; y < Pix_Height(pix); ++y)
        for (int x = 0; x < Pix_Width(pix); ++x)
            Row_Put(Pix_Row(pix, y), x, pix.pixelSize, static_cast<uint32_t>(x * 7 + y * 13) * 0x01010101u);
}

// Runs body once per iteration and reports bytes per second and the ratio to memcpy.
template <class F> void Measure(benchmark::State& state, size_t bytes, F&& body) {
    const double copy = Memcpy_Seconds(bytes);
    double total = 0;
    for (auto _ : state) {
        double t0 = Cpu_Seconds();
        body();
        total += Cpu_Seconds() - t0;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["x_memcpy"] = total / static_cast<double>(state.iterations()) / copy;
}

struct a_bench_map {
    a_pixmap_owner owner;
    PixMap& pix = *owner;
    a_bench_map(int depth, int w, int h) { New_PixMap(owner, MakeRect(0, 0, w, h), depth, nullptr); }
};

void BM_Bicubic_1200_To_2835(benchmark::State& state) {
    Pixels_Init(nullptr);
    a_bench_map src(32, 1200, 1200), dst(32, 2835, 2835);
    Fill_Pattern(src.pix);
    Measure(state, static_cast<size_t>(2835) * 2835 * 4,
            [&] { Pix_To_Pix(src.pix, dst.pix, src.pix.bounds, dst.pix.bounds, ditherCopy, nullptr); });
}
BENCHMARK(BM_Bicubic_1200_To_2835)->Unit(benchmark::kMillisecond);

void BM_Masked_Blend_1200(benchmark::State& state) {
    Pixels_Init(nullptr);
    a_bench_map src(32, 1200, 1200), mask(8, 1200, 1200);
    a_gworld_ptr world;
    New_GWorld(MakeRect(0, 0, 1200, 1200), 32, nullptr, world);
    Fill_Pattern(src.pix);
    Fill_Pattern(mask.pix); // every coverage value, so most pixels mix
    const Rect r = src.pix.bounds;
    Measure(state, static_cast<size_t>(1200) * 1200 * 4,
            [&] { Pix_To_Port_Deep(src.pix, &mask.pix, world.get(), r, r, r, nullptr); });
}
BENCHMARK(BM_Masked_Blend_1200)->Unit(benchmark::kMillisecond);

void BM_Rotate_90_1200(benchmark::State& state) {
    Pixels_Init(nullptr);
    a_bench_map src(32, 1200, 1200);
    Fill_Pattern(src.pix);
    Measure(state, static_cast<size_t>(1200) * 1200 * 4, [&] {
        a_pixmap_owner out;
        PixMap_Rotate(NEAREST, false, 900, src.pix, *out);
    });
}
BENCHMARK(BM_Rotate_90_1200)->Unit(benchmark::kMillisecond);

} // namespace
