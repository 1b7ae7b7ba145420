#include "ui/prompt.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/gworld_owner.h"
#include "platform/host.h"
#include "platform/port_guard.h"
#include "ui/string_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr a_pixel24 LIGHT_BLUE = {214, 232, 255}, FRAME_BLUE = {90, 130, 200};

a_prompt_inputs g_inputs;
a_window_ref g_window = NO_WINDOW;
Rect g_bounds{};

// The window's place: just inside the area's top-left, moved left when it would pass the
// area's right edge.
Rect Place(const Rect& area, int32_t text_width) {
    const int32_t width = text_width + PROMPT_MARGIN;
    int32_t left = area.left + PROMPT_INSET;
    if (left + width > area.right) left = std::max<int32_t>(area.left, area.right - width);
    const int32_t top = area.top + PROMPT_INSET;
    return MakeRect(left, top, left + width, top + PROMPT_HEIGHT);
}

// Draws the frame and the text into a world and copies it into the window's back buffer.
void Paint(const std::string& text) {
    const a_host_buffer b = g_host->Window_Buffer(g_window);
    const Rect box = MakeRect(0, 0, b.width, b.height);
    a_gworld_ptr world;
    if (!b.base || New_GWorld(box, 32, nullptr, world) != noErr) return;
    {
        const a_port_guard port(world.get());
        if (!port.ok()) return;
        SetBackColor(255, 255, 255);
        EraseRect(box);
        SetForeColor24(LIGHT_BLUE);
        PaintRoundRect(box, 16, 16);
        SetForeColor24(FRAME_BLUE);
        FrameRoundRect(box, 16, 16);
        if (g_inputs.draw_text) g_inputs.draw_text(world.get(), box, text);
    }
    const PixMap& pm = world->pix;
    for (int32_t v = 0; v < b.height; ++v) {
        const uint8_t* src = pm.baseAddr + static_cast<int64_t>(v) * (pm.rowBytes & 0x3FFF);
        std::copy(src, src + b.width * 4, b.base + static_cast<int64_t>(v) * b.rowbytes);
    }
    g_host->Window_Flush(g_window, box);
}

} // namespace

void Prompt_Init(a_prompt_inputs inputs) {
    Prompt_Hide();
    g_inputs = std::move(inputs);
}

void Prompt_Reset() {
    Prompt_Init(a_prompt_inputs{});
}

void Prompt_Show(int16_t msgix) {
    Prompt_Hide();
    if (!g_host || !g_inputs.text_width || !g_inputs.doc_area) return;
    std::string text;
    Get_DLOG_String(text, msgix);
    a_host_window_spec spec;
    spec.kind = HOST_WINDOW_FLOAT;
    spec.title = text;
    spec.bounds = Place(g_inputs.doc_area(), g_inputs.text_width(text));
    g_window = g_host->Window_Open(spec);
    if (g_window == NO_WINDOW) return;
    g_bounds = spec.bounds;
    Paint(text);
}

void Prompt_Hide() {
    if (g_window != NO_WINDOW && g_host) g_host->Window_Close(g_window);
    g_window = NO_WINDOW;
    g_bounds = Rect{};
}

bool Prompt_Visible() {
    return g_window != NO_WINDOW;
}

Rect Prompt_Bounds() {
    return g_bounds;
}

} // namespace tamrin::ui
