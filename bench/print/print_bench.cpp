// The same 2-up disc sheet printed into a PDF file by two whole processes, side by side in one
// run: tamrin-cli print and gLabels' batch program (glabels-3-batch, Debian package glabels).
// Each iteration runs both once and times the wall clock of each; the peak resident memory of
// each process comes from wait4. Counters: both times, their ratio (Tamrin ÷ gLabels, the
// target is at most 0.5) and both peaks. Without glabels-3-batch the benchmark says so and
// skips.
//
// The sheet: two 117.5 mm discs on US Letter. gLabels gets a 1,200 × 1,200 photo, an outline
// circle and two texts on each disc; Tamrin gets the same photo (embedded in a project made
// once before the timing by tamrin-cli new), a symbol in place of the outline circle (its
// outline shapes are not in this build) and the same two texts on each disc; the timed run
// reads that project and prints it.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"

namespace {

namespace fs = std::filesystem;
using namespace tamrin::platform;

struct a_process_run {
    bool ok = false;
    double seconds = 0;
    double peak_mib = 0;
};

// Runs argv with its output thrown away; its wall time and peak resident memory.
a_process_run Run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    a_process_run r;
    int status = 0;
    rusage ru{};
    if (pid < 0 || wait4(pid, &status, 0, &ru) != pid) return r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peak_mib = double(ru.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

bool Have_Program(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A 1,200 × 1,200 photo-like picture (smooth colour ramps with fine detail) as PNG.
bool Write_Photo(const fs::path& path) {
    constexpr int32_t N = 1200;
    std::vector<uint8_t> px(size_t(N) * N * 4);
    for (int32_t y = 0; y < N; ++y)
        for (int32_t x = 0; x < N; ++x) {
            uint8_t* p = &px[(size_t(y) * N + x) * 4];
            p[0] = uint8_t(x * 255 / N);
            p[1] = uint8_t(y * 255 / N);
            p[2] = uint8_t((x * y / 7 + (x ^ y)) & 255);
            p[3] = 255;
        }
    std::vector<uint8_t> bytes;
    if (Codec_Encode(Codec_Code("PNGf"), a_codec_image{px.data(), N * 4, N, N, true}, 72, 90, bytes) != 0)
        return false;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return true;
}

// The sheet as a gLabels document: the same two discs (radius 58.74 mm, hub 20.64 mm, waste
// 1.59 mm at (49.21, 17.46) mm, 127 mm apart) with the photo, an outline circle and two texts.
void Write_Glabels_Sheet(const fs::path& path, const fs::path& photo) {
    std::ofstream(path) << R"(<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="2UP" size="US-Letter" description="Two discs">
    <Meta category="media"/>
    <Label-cd id="0" radius="58.7375mm" hole="20.6375mm" waste="1.5875mm">
      <Layout nx="1" ny="2" x0="49.2125mm" y0="17.4625mm" dx="0mm" dy="127mm"/>
    </Label-cd>
  </Template>
  <Objects id="0" rotate="False">
    <Object-image x="0mm" y="0mm" w="117.475mm" h="117.475mm" src=")"
                        << photo.string() << R"(" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
    <Object-ellipse x="4mm" y="4mm" w="109.475mm" h="109.475mm" line_width="1pt" line_color="0x000000ff"
        fill_color="0x00000000" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
    <Object-text x="25mm" y="20mm" w="70mm" h="12mm" justify="Center" valign="Top" auto_shrink="False"
        a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="DejaVu Sans" font_size="20" font_weight="Bold" font_italic="False"
          color="0x000000ff" line_spacing="1">Summer Holiday</Span>
    </Object-text>
    <Object-text x="25mm" y="85mm" w="70mm" h="10mm" justify="Center" valign="Top" auto_shrink="False"
        a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="DejaVu Sans" font_size="12" font_weight="Normal" font_italic="False"
          color="0x000000ff" line_spacing="1">Photos 2026</Span>
    </Object-text>
  </Objects>
</Glabels-document>
)";
}

void BM_Two_Up_Disc_Sheet_To_Pdf_Tamrin_vs_Glabels(benchmark::State& state) {
    if (!Have_Program("glabels-3-batch")) {
        state.SkipWithError(
            "glabels-3-batch is not installed (Debian package glabels): nothing to compare with");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("tamrin_bench_print_" + std::to_string(getpid()));
    fs::create_directories(dir);
    Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
    const bool photo = Write_Photo(dir / "photo.png");
    Codec_Shutdown();
    if (!photo) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    Write_Glabels_Sheet(dir / "sheet.glabels", dir / "photo.png");
    const std::vector<std::string> make = {TAMRIN_CLI,     "new",
                                           "AVERY05691DI", (dir / "sheet.CD4").string(),
                                           "--photo",      (dir / "photo.png").string() + "@600,600,1000",
                                           "--symbol",     "11,0,8,0@600,250,1200",
                                           "--text",       "Summer Holiday@600,200,HORZ,20",
                                           "--text",       "Photos 2026@600,850,HORZ,12"};
    if (!Run(make).ok) {
        state.SkipWithError("tamrin-cli new could not make the project");
        return;
    }
    const std::vector<std::string> tamrin = {TAMRIN_CLI, "print", (dir / "sheet.CD4").string(), "--dpi",
                                             "300",      "--pdf", (dir / "tamrin.pdf").string()};
    const std::vector<std::string> glabels = {"glabels-3-batch", "-o", (dir / "glabels.pdf").string(),
                                              (dir / "sheet.glabels").string()};
    double t_tamrin = 0, t_glabels = 0, m_tamrin = 0, m_glabels = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const a_process_run a = Run(tamrin);
        const a_process_run b = Run(glabels);
        if (!a.ok || !b.ok) {
            state.SkipWithError(a.ok ? "glabels-3-batch failed on the sheet"
                                     : "tamrin-cli print failed on the sheet");
            break;
        }
        state.SetIterationTime(a.seconds);
        t_tamrin += a.seconds;
        t_glabels += b.seconds;
        m_tamrin = std::max(m_tamrin, a.peak_mib);
        m_glabels = std::max(m_glabels, b.peak_mib);
        ++n;
    }
    if (n > 0) {
        state.counters["tamrin_ms"] = 1000.0 * t_tamrin / double(n);
        state.counters["glabels_ms"] = 1000.0 * t_glabels / double(n);
        state.counters["time_ratio"] = t_tamrin / t_glabels;
        state.counters["tamrin_peak_MiB"] = m_tamrin;
        state.counters["glabels_peak_MiB"] = m_glabels;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Two_Up_Disc_Sheet_To_Pdf_Tamrin_vs_Glabels)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
