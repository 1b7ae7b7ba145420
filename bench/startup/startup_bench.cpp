// Start-up of the whole process: from exec to the first painted frame of Tamrin's main window
// (with a layout open: the preview's grey shows on screen), beside gLabels' first mapped window
// in the same run. Needs an X display:
//   xvfb-run -a build/default/bench/startup/bench_startup
// Each iteration starts the program afresh and ends it once its window is mapped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using a_clock = std::chrono::steady_clock;
constexpr const char* GLABELS = "/usr/bin/glabels-3";
constexpr int TIMEOUT_MS = 20000;

// The pixel at (h, v) of window w as 0xRRGGBB (a 24- or 32-bit visual); 0xFFFFFFFF on failure.
uint32_t Pixel(xcb_connection_t* c, xcb_window_t w, int16_t h, int16_t v) {
    xcb_get_image_reply_t* r =
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, h, v, 1, 1, ~0u), nullptr);
    if (!r) return 0xFFFFFFFF;
    uint32_t p = 0xFFFFFFFF;
    if (xcb_get_image_data_length(r) >= 4) {
        const uint8_t* d = xcb_get_image_data(r);
        p = (uint32_t(d[2]) << 16) | (uint32_t(d[1]) << 8) | d[0];
    }
    free(r);
    return p;
}

// What counts as the first frame: the map of a top-level window, and with painted_at set, the
// pixel there showing the colour expected once the program has painted its window.
struct a_first_frame {
    bool wait_for_paint = false;
    int16_t h = 0, v = 0;
    uint32_t colour = 0;
};

// Seconds from the fork to the first frame; negative when none came in time.
// One connection for the whole run: a server left without clients resets, and a connection
// made during the reset fails.
xcb_connection_t* Connection() {
    static xcb_connection_t* c = [] {
        xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn)) return static_cast<xcb_connection_t*>(nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn);
        return conn;
    }();
    return c;
}

double Time_To_Frame(const std::vector<std::string>& argv, const a_first_frame& frame) {
    xcb_connection_t* c = Connection();
    if (!c) return -1;
    while (xcb_generic_event_t* old = xcb_poll_for_event(c))
        free(old); // what the last program left
    const a_clock::time_point start = a_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The programs' own chatter stays out of the benchmark's table.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    double seconds = -1;
    xcb_window_t mapped = XCB_WINDOW_NONE;
    const int fd = xcb_get_file_descriptor(c);
    while (seconds < 0) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(a_clock::now() - start).count();
        if (waited > TIMEOUT_MS) break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv{0, 20000};
        timeval poll{0, 2000}; // once mapped, the window's pixel is looked at every 2 ms
        select(fd + 1, &set, nullptr, nullptr, mapped == XCB_WINDOW_NONE ? &tv : &poll);
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            if ((ev->response_type & 0x7F) == XCB_MAP_NOTIFY && mapped == XCB_WINDOW_NONE)
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(ev)->window;
            free(ev);
        }
        if (mapped != XCB_WINDOW_NONE &&
            (!frame.wait_for_paint || Pixel(c, mapped, frame.h, frame.v) == frame.colour))
            seconds = std::chrono::duration<double>(a_clock::now() - start).count();
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return seconds;
}

void Run(benchmark::State& state, const std::vector<std::string>& argv, const a_first_frame& frame) {
    for (auto _ : state) {
        const double s = Time_To_Frame(argv, frame);
        if (s < 0) {
            state.SkipWithError("no window was mapped (is there an X display?)");
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_Startup_Tamrin(benchmark::State& state) {
    // The sheet preview's pasteboard grey, right of the tool panel, is painted with the first frame.
    Run(state, {TAMRIN_EXE, "--layout", "-AAA_CD00A4_"}, a_first_frame{true, 380, 300, 0xA5A5A5});
}
BENCHMARK(BM_Startup_Tamrin)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Startup_GLabels(benchmark::State& state) {
    if (access(GLABELS, X_OK) != 0) {
        state.SkipWithError("gLabels is not installed");
        return;
    }
    Run(state, {GLABELS}, a_first_frame{});
}
BENCHMARK(BM_Startup_GLabels)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
