#include "ui/host_node_backend.h"

#include <algorithm>
#include <utility>

#include "platform/host.h"

using namespace tamrin::platform;

namespace tamrin::ui {

a_host_node_backend::~a_host_node_backend() {
    while (!pushes_.empty())
        pushes_.pop_back();
}

Rect a_host_node_backend::Total_Area() {
    if (!g_host) return Rect{};
    const Rect b = g_host->Window_Bounds(MAIN_WINDOW);
    return MakeRect(0, 0, Rect_Width(b), Rect_Height(b));
}

void a_host_node_backend::Menubar_Config(bool show) {
    if (hooks_.menubar_config) hooks_.menubar_config(show);
}

a_node_buffer a_host_node_backend::Buffer_Open(const Rect& bounds) {
    a_gworld_ptr world;
    // A buffer that cannot be had leaves the node drawing straight into its window.
    if (EmptyRect(bounds) || New_GWorld(bounds, 32, nullptr, world) != noErr) return NO_BUFFER;
    buffers_[next_] = std::move(world);
    return next_++;
}

void a_host_node_backend::Buffer_Close(a_node_buffer buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    buffers_.erase(it);
}

a_gworld_rec* a_host_node_backend::Buffer_World(a_node_buffer buffer) const {
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? nullptr : it->second.get();
}

bool a_host_node_backend::Buffer_Push(a_node_buffer buffer) {
    a_gworld_rec* world = Buffer_World(buffer);
    if (!world) return false;
    auto port = std::make_unique<a_port_guard>(world);
    if (!port->ok()) return false;
    pushes_.push_back(std::move(port));
    return true;
}

// The buffer's world covers the node's bounds in window coordinates.
void a_host_node_backend::Buffer_Pop_Show(a_node_buffer buffer, a_window_ref w, const Rect& bounds,
                                          const Rect& subset) {
    if (!pushes_.empty()) pushes_.pop_back();
    a_gworld_rec* world = Buffer_World(buffer);
    if (!world || !g_host || EmptyRect(subset)) return;
    const PixMap* pm = Get_GWorld_PixMap(world);
    const a_host_buffer b = g_host->Window_Buffer(w);
    Rect part;
    if (!pm || !pm->baseAddr || !b.base || !SectRect(subset, MakeRect(0, 0, b.width, b.height), part)) return;
    const int32_t src_row = pm->rowBytes & 0x3FFF;
    for (int32_t v = part.top; v < part.bottom; ++v) {
        const uint8_t* src =
            pm->baseAddr + static_cast<int64_t>(v - bounds.top) * src_row + (part.left - bounds.left) * 4;
        uint8_t* dst = b.base + static_cast<int64_t>(v) * b.rowbytes + part.left * 4;
        std::copy(src, src + Rect_Width(part) * 4, dst);
    }
    g_host->Window_Flush(w, part);
}

void a_host_node_backend::Inval(a_window_ref w, const Rect& r) {
    if (EmptyRect(r)) return;
    auto [it, fresh] = invalid_.insert({w, r});
    if (!fresh) UnionRect(it->second, r, it->second);
}

void a_host_node_backend::Window_Show(a_window_ref w, const Rect& global) {
    if (hooks_.child_window) hooks_.child_window(w, &global);
}

void a_host_node_backend::Window_Hide(a_window_ref w) {
    if (hooks_.child_window) hooks_.child_window(w, nullptr);
}

void a_host_node_backend::Scroll_Show(a_window_ref w, int16_t hdl, const Rect& r) {
    if (hooks_.scroll_bar) hooks_.scroll_bar(w, hdl, &r);
}

void a_host_node_backend::Scroll_Hide(a_window_ref w, int16_t hdl) {
    if (hooks_.scroll_bar) hooks_.scroll_bar(w, hdl, nullptr);
}

void a_host_node_backend::Arrow_Cursor() {
    if (g_host) g_host->Cursor_Set(a_host_cursor{});
}

// Writes colour c over r of window w: into the world being drawn when there is one (a node's
// buffer, whose bounds are the node's place in the window), else into w's back buffer.
void a_host_node_backend::Fill(a_window_ref w, const Rect& r, a_pixel24 c) {
    uint8_t* base = nullptr;
    int32_t rowbytes = 0;
    Rect area; // the window pixels that base holds, base being area's top left
    Rect limit = clip_;
    if (a_gworld_rec* target = Current_Target()) {
        limit = MakeRect(-32768, -32768, 32767, 32767); // a node's own buffer is painted whole
        const PixMap* pm = Get_GWorld_PixMap(target);
        if (!pm || Get_GWorld_PixelSize(target) != 32) return;
        base = pm->baseAddr;
        rowbytes = pm->rowBytes & 0x3FFF;
        area = Get_GWorld_Bounds(target);
    } else if (g_host) {
        const a_host_buffer b = g_host->Window_Buffer(w);
        base = b.base;
        rowbytes = b.rowbytes;
        area = MakeRect(0, 0, b.width, b.height);
    }
    Rect clip;
    if (!base || !SectRect(r, area, clip) || !SectRect(clip, limit, clip)) return;
    for (int32_t v = clip.top; v < clip.bottom; ++v) {
        uint8_t* p = base + static_cast<int64_t>(v - area.top) * rowbytes + (clip.left - area.left) * 4;
        for (int32_t h = clip.left; h < clip.right; ++h, p += 4) {
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
            p[3] = 0xFF;
        }
    }
}

void a_host_node_backend::Paint_Division(const a_node_rec& node) {
    Paint_Background(node, node.nbounds);
    if (node.division_decoration == DECORATION_STRIPED_RT)
        Fill(node.nowner,
             MakeRect(node.nbounds.left, node.nbounds.bottom - 1, node.nbounds.right, node.nbounds.bottom),
             a_pixel24{0, 0, 0});
}

void a_host_node_backend::Draw_Decoration(a_window_ref w, a_decoration decor, const Rect& bounds) {
    if (decor != DECORATION_NOPAINT && hooks_.decoration) hooks_.decoration(decor, w, bounds);
}

void a_host_node_backend::Draw_Label(const a_node_rec& node) {
    if (hooks_.label) hooks_.label(node);
}

void a_host_node_backend::Paint_Background(const a_node_rec& parent, const Rect& bounds) {
    if (parent.division_decoration == DECORATION_SOLIDCOLOR)
        Fill(parent.nowner, bounds, parent.division_color);
    else
        Draw_Decoration(parent.nowner, parent.division_decoration, bounds);
}

void a_host_node_backend::Load_Tool_Pixt() {
    if (hooks_.load_tool_pixt) hooks_.load_tool_pixt();
}

void a_host_node_backend::Update() {
    // Painting may invalidate again; those areas wait for the next update.
    std::map<a_window_ref, Rect> now;
    now.swap(invalid_);
    for (const auto& [w, r] : now) {
        clip_ = r;
        Intf_Paint_Rect(w, r);
        clip_ = MakeRect(-32768, -32768, 32767, 32767);
        if (g_host) g_host->Window_Flush(w, r);
    }
}

} // namespace tamrin::ui
