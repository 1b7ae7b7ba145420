#include "ui/progress.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/numbers.h"
#include "ui/string_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

const Rect PROGRESS_BAR = {26, 12, 37, 288};

namespace {

constexpr int16_t TEXT_WORKING = 106;

struct a_progress {
    a_window_ref window = NO_WINDOW;
    int16_t filled = 0;
};
a_progress g_progress;

void Put(const a_host_buffer& b, int32_t row, int32_t col, uint8_t r, uint8_t g, uint8_t bl) {
    if (row < 0 || col < 0 || row >= b.height || col >= b.width) return;
    uint8_t* p = b.base + static_cast<int64_t>(row) * b.rowbytes + col * 4;
    p[0] = bl;
    p[1] = g;
    p[2] = r;
    p[3] = 0xFF;
}

// White inside, a black frame around the window and around the empty bar.
void Paint_Frame(a_window_ref w) {
    const a_host_buffer b = g_host->Window_Buffer(w);
    if (!b.base) return;
    for (int32_t v = 0; v < b.height; ++v)
        for (int32_t h = 0; h < b.width; ++h) {
            const bool edge = v == 0 || h == 0 || v == b.height - 1 || h == b.width - 1;
            const bool bar_edge = v >= PROGRESS_BAR.top - 1 && v <= PROGRESS_BAR.bottom &&
                                  h >= PROGRESS_BAR.left - 1 && h <= PROGRESS_BAR.right &&
                                  (v == PROGRESS_BAR.top - 1 || v == PROGRESS_BAR.bottom ||
                                   h == PROGRESS_BAR.left - 1 || h == PROGRESS_BAR.right);
            const uint8_t c = edge || bar_edge ? 0 : 255;
            Put(b, v, h, c, c, c);
        }
    g_host->Window_Flush(w, MakeRect(0, 0, b.width, b.height));
}

void Open_Window() {
    if (g_progress.window != NO_WINDOW || !g_host) return;
    const Rect main = g_host->Window_Bounds(MAIN_WINDOW);
    const int32_t left = main.left + (Rect_Width(main) - PROGRESS_WIDTH) / 2;
    const int32_t top = main.top + (Rect_Height(main) - PROGRESS_HEIGHT) / 2;
    a_host_window_spec spec;
    spec.kind = HOST_WINDOW_FLOAT;
    spec.title = std::string(Get_Translated_Raw(STRL_INTERFACE, TEXT_WORKING));
    spec.bounds = MakeRect(left, top, left + PROGRESS_WIDTH, top + PROGRESS_HEIGHT);
    g_progress.window = g_host->Window_Open(spec);
    g_progress.filled = PROGRESS_BAR.left;
    if (g_progress.window != NO_WINDOW) Paint_Frame(g_progress.window);
}

// The slice from the filled edge to `to`, row by row in a vertical gradient.
void Fill_To(int16_t to) {
    const a_host_buffer b = g_host->Window_Buffer(g_progress.window);
    const int32_t rows = Rect_Height(PROGRESS_BAR);
    for (int32_t v = PROGRESS_BAR.top; v < PROGRESS_BAR.bottom; ++v) {
        const auto gb =
            static_cast<uint8_t>(Interpolate(v - PROGRESS_BAR.top, 0, std::max(rows - 1, 1), 90, 156));
        for (int32_t h = g_progress.filled; h < to; ++h)
            Put(b, v, h, 66, gb, gb);
    }
    if (b.base)
        g_host->Window_Flush(g_progress.window,
                             MakeRect(g_progress.filled, PROGRESS_BAR.top, to, PROGRESS_BAR.bottom));
    g_progress.filled = to;
}

} // namespace

void Progress_Tick(int32_t num, int32_t den) {
    if (num == -1 && den == -1) {
        Open_Window();
        return;
    }
    if (num == -2 && den == -2) {
        Progress_Reset();
        return;
    }
    // A tick with no window open does nothing.
    if (g_progress.window == NO_WINDOW || !g_host) return;
    if (num > den) num = den;
    const int32_t edge = std::clamp<int32_t>(Interpolate(num, 0, den, PROGRESS_BAR.left, PROGRESS_BAR.right),
                                             PROGRESS_BAR.left, PROGRESS_BAR.right);
    if (edge > g_progress.filled) Fill_To(static_cast<int16_t>(edge));
}

bool Progress_Open() {
    return g_progress.window != NO_WINDOW;
}

int16_t Progress_Filled() {
    return g_progress.filled;
}

void Progress_Reset() {
    if (g_progress.window != NO_WINDOW && g_host) g_host->Window_Close(g_progress.window);
    g_progress = a_progress{};
}

} // namespace tamrin::ui
