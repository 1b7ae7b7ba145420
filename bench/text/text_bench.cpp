// Laying out and rendering a 400-character circular text (four lines of 100 characters, 10
// points) on a 1,200 × 1,200 disc for print, at one and two print pixels a cell: plain, and
// with outline and glow, against QPainter drawing the same glyphs at the same places and
// angles into a QImage. BM_Text_Side_By_Side times the three in turn and reports the ratios
// the targets name: plain ÷ QPainter (at most 1) and effects ÷ plain (at most 3).
#include <benchmark/benchmark.h>

#include "bench/common/bench_clock.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>

#include "content/text_layout.h"
#include "content/text_render.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "platform/draw.h"
#include "platform/font_list.h"
#include "platform/pixmap.h"

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::bench;

namespace {

constexpr int kSide = 1200;

// One text unit and one text record are built once and shared through Scene() by every benchmark,
// at both scales.
struct a_scene {
    a_text_unit unit;
    a_om_ptr om;
    a_scene() {
        unit.paintbounds = MakeRect(0, 0, kSide, kSide);
        // 1200 × 25.4 / 72 / 118 is about 3.59.
        unit.cells_per_point = float(kSide * 25.4 / 72.0 / 118.0);
        om = New_OM_Rec();
        // Every text parameter is first reset to its default through its member pointer; the
        // fields below then override a few of them.
        for (int p = 0; p < NTEXTPARAMS; ++p)
            (*om).*TEXT_PARAMS[p].field = TEXT_PARAMS[p].def;
        om->layout = LAYOUT_CIRC_CW;
        om->justify = JUST_CENTER;
        om->size = 10;
        om->fontx = uint32_t(platform::Name_To_FontX(u"DejaVu Sans"));
        om->rotcenter = MakePoint(kSide / 2, kSide / 2);
        // These colours only show when Render_Ours turns outlf and glowf on.
        om->outl_color.r = 255;
        om->glow_color.g = 200;
        std::u16string s;
        const std::u16string words = u"The quick brown fox jumps over the lazy dog ";
        // Each line takes 100 characters of the phrase, starting 7 characters further on than the
        // line before, and lines are split by '\r'. That makes 403 characters, so substr(0, 400)
        // leaves the fourth line with 97.
        for (int line = 0; line < 4; ++line) {
            for (int k = 0; k < 100; ++k)
                s += words[size_t(k + line * 7) % words.size()];
            if (line < 3) s += u'\r';
        }
        UniStr_To_OM(*om, s.substr(0, 400));
    }
};

// The scene is a function-local static, so it is built on first use, after main's initialisation.
// main resets its record before Text_Shutdown.
a_scene& Scene() {
    static a_scene scene;
    return scene;
}

void Render_Ours(bool effects, float scale) {
    a_scene& s = Scene();
    const a_text_unit_scope scope(s.unit);
    s.om->outlf = s.om->glowf = effects;
    // Clearing progress makes OM_Recalc lay the text out again, so every timed call pays for
    // layout as well as rendering.
    s.om->cache.progress = 0;
    OM_Recalc(1, *s.om);
    a_rendered_text out;
    // The output rectangle grows with the scale; for example, scale 2 gives 2400 × 2400.
    OM_Render(a_text_mapping{scale, scale}, *s.om, MakeRect(0, 0, int(kSide * scale), int(kSide * scale)),
              out);
    benchmark::DoNotOptimize(out.text->bounds);
}

void Render_QPainter(float scale) {
    a_scene& s = Scene();
    const a_text_unit_scope scope(s.unit);
    // Layout runs here only if READY_COORD is not yet set. After that, the positions from any
    // earlier recalculation are reused, so QPainter's time is drawing alone.
    if (!(s.om->cache.progress & READY_COORD)) OM_Recalc(1, *s.om);
    QImage image(int(kSide * scale), int(kSide * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font("DejaVu Sans");
    font.setHintingPreference(QFont::PreferNoHinting);
    // The pixel size is the point size in pixels times the scale, rounded and at least 1.
    font.setPixelSize(std::max(1, int(Points_To_PixelsR(s.om->size) * scale + 0.5f)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Index 0 is skipped and only CC_REGULAR entries are drawn, each at its own place and angle.
    for (int32_t cx = 1; cx < s.om->nxyl; ++cx) {
        const a_xyl_char& c = s.om->xyl[cx];
        if (c.mm_cat != CC_REGULAR) continue;
        painter.save();
        painter.translate(c.mm_x * scale, c.mm_y * scale);
        // mm_t is divided by 10 and negated to give QPainter degrees; for example, 900 becomes
        // -90.
        painter.rotate(-c.mm_t / 10.0);
        painter.drawText(QPointF(0, 0), QString(QChar(c.cc_char)));
        painter.restore();
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_Text_Plain(benchmark::State& st) {
    for (auto _ : st)
        Render_Ours(false, float(st.range(0)));
}
BENCHMARK(BM_Text_Plain)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Text_Outline_Glow(benchmark::State& st) {
    for (auto _ : st)
        Render_Ours(true, float(st.range(0)));
}
BENCHMARK(BM_Text_Outline_Glow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_QPainter_Same_Glyphs(benchmark::State& st) {
    for (auto _ : st)
        Render_QPainter(float(st.range(0)));
}
BENCHMARK(BM_QPainter_Same_Glyphs)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The best of nine CPU times of f (the machine is shared).
template <class F> double Best(F&& f) {
    // The minimum of nine runs is kept, not the mean.
    double best = 1e30;
    for (int i = 0; i < 9; ++i) {
        const double t0 = Cpu_Seconds();
        f();
        best = std::min(best, Cpu_Seconds() - t0);
    }
    return best;
}

// With Iterations(1), the loop body runs once and makes 27 renders. The counters come from the
// best times of that single pass.
void BM_Text_Side_By_Side(benchmark::State& st) {
    const float scale = float(st.range(0));
    double plain = 0, effects = 0, qt = 0;
    for (auto _ : st) {
        plain = Best([&] { Render_Ours(false, scale); });
        effects = Best([&] { Render_Ours(true, scale); });
        qt = Best([&] { Render_QPainter(scale); });
    }
    st.counters["plain_ms"] = plain * 1e3;
    st.counters["effects_ms"] = effects * 1e3;
    st.counters["qpainter_ms"] = qt * 1e3;
    st.counters["plain_vs_qpainter"] = plain / qt;
    st.counters["effects_vs_plain"] = effects / plain;
}
BENCHMARK(BM_Text_Side_By_Side)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform must be set before QGuiApplication is built, and QFont and QPainter
    // need that application to exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::Pixels_Init(nullptr);
    platform::Draw_Init(platform::a_draw_inputs{});
    platform::Fonts_Init(platform::a_font_inputs{});
    Text_Init(a_text_inputs{});
    // The benchmarks run only after Qt and the library's pixel, draw, font and text systems are
    // initialised. Those systems are shut down in reverse order afterwards.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The shared text record is released while the text system is still up.
    Scene().om.reset();
    Text_Shutdown();
    platform::Fonts_Shutdown();
    platform::Draw_Shutdown();
    platform::Pixels_Shutdown();
    return 0;
}
