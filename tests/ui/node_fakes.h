#pragma once
// Recording fakes of the node services and the control items for the node tests.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/node_services.h"

namespace tamrin::ui {

inline std::string Rect_Str(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Records every call as one line; buffers are numbered from 1 and checked for double closes.
class a_recording_backend : public a_node_backend {
  public:
    std::vector<std::string> log;
    std::set<a_node_buffer> open_buffers;
    std::map<a_node_buffer, Rect> buffer_size;
    int double_closes = 0;
    a_node_buffer next = 1;
    Rect total = {0, 0, 750, 1024};

    Rect Total_Area() override { return total; }
    void Menubar_Config(bool show) override {
        log.push_back(std::string("menubar ") + (show ? "on" : "off"));
    }
    a_node_buffer Buffer_Open(const Rect& bounds) override {
        open_buffers.insert(next);
        buffer_size[next] = bounds;
        log.push_back("open " + std::to_string(next) + " " + Rect_Str(bounds));
        return next++;
    }
    void Buffer_Close(a_node_buffer b) override {
        if (!open_buffers.erase(b)) ++double_closes;
        log.push_back("close " + std::to_string(b));
    }
    bool Buffer_Push(a_node_buffer b) override {
        log.push_back("push " + std::to_string(b));
        return true;
    }
    void Buffer_Pop_Show(a_node_buffer b, platform::a_window_ref, const Rect&, const Rect& subset) override {
        log.push_back("pop " + std::to_string(b) + " " + Rect_Str(subset));
    }
    void Inval(platform::a_window_ref w, const Rect& r) override {
        log.push_back("inval " + std::to_string(w) + " " + Rect_Str(r));
    }
    void Window_Show(platform::a_window_ref w, const Rect& g) override {
        log.push_back("show window " + std::to_string(w) + " " + Rect_Str(g));
    }
    void Window_Hide(platform::a_window_ref w) override { log.push_back("hide window " + std::to_string(w)); }
    void Scroll_Show(platform::a_window_ref, int16_t hdl, const Rect& r) override {
        log.push_back("show scroll " + std::to_string(hdl) + " " + Rect_Str(r));
    }
    void Scroll_Hide(platform::a_window_ref, int16_t hdl) override {
        log.push_back("hide scroll " + std::to_string(hdl));
    }
    void Arrow_Cursor() override { log.push_back("arrow"); }
    void Paint_Division(const a_node_rec& n) override { log.push_back("paint division " + Hex(n.loc)); }
    void Draw_Decoration(platform::a_window_ref, a_decoration d, const Rect& r) override {
        log.push_back("decoration " + std::to_string(d) + " " + Rect_Str(r));
    }
    void Draw_Label(const a_node_rec& n) override { log.push_back("label " + std::to_string(n.label_strx)); }
    void Paint_Background(const a_node_rec& parent, const Rect& r) override {
        log.push_back("background " + Hex(parent.loc) + " " + Rect_Str(r));
    }
    void Load_Tool_Pixt() override {}

    static std::string Hex(uint32_t v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%08X", v);
        return buf;
    }
};

// Control items: every item's artwork is `size`; states, back pointers and key filters are
// per (kind, ix); tracking is logged.
class a_fake_items : public a_item_table {
  public:
    struct a_item {
        Point size{20, 30}; // v = height 20, h = width 30
        bool has_hiproc = false;
        a_tri_state computed = PLAIN_BUTTON;
        a_tri_state state = PLAIN_BUTTON;
        uint16_t nodex = 0;
        bool keyfilter = false;
        bool takes_key = false;
        bool custom_hit = true;
    };
    std::map<std::pair<int, int>, a_item> items;
    std::vector<std::string> log;

    a_item& At(a_node_kind k, int16_t ix) { return items[{k, ix}]; }

    Point Item_Size(a_node_kind k, int16_t ix) override { return At(k, ix).size; }
    bool Item_Hiproc(a_node_kind k, int16_t ix, a_tri_state& s) override {
        s = At(k, ix).computed;
        return At(k, ix).has_hiproc;
    }
    a_tri_state& Item_State(a_node_kind k, int16_t ix) override { return At(k, ix).state; }
    uint16_t& Item_Nodex(a_node_kind k, int16_t ix) override { return At(k, ix).nodex; }
    bool Item_Key(a_node_kind k, int16_t ix, const platform::a_keystroke&) override {
        if (!At(k, ix).keyfilter) return false;
        log.push_back("key " + std::to_string(k) + "/" + std::to_string(ix));
        return At(k, ix).takes_key;
    }
    bool Item_Track(a_node_kind k, int16_t ix, a_track_event ev, const platform::a_mousestroke& s) override {
        static const char* EV[] = {"enter", "stroke", "leave"};
        if (k == CUSTOM_NODE && !At(k, ix).custom_hit) return false;
        log.push_back(std::string(EV[ev]) + " " + std::to_string(k) + "/" + std::to_string(ix) +
                      (s.button1 ? " press" : " hover"));
        return true;
    }
    void Item_Paint(const a_node_rec& n) override {
        log.push_back("paint " + std::to_string(n.kind) + "/" + std::to_string(n.item_ix));
    }
    void Slider_Shift_Marks(int16_t ix, bool shift) override {
        log.push_back("marks " + std::to_string(ix) + (shift ? " shift" : " plain"));
    }
};

} // namespace tamrin::ui
