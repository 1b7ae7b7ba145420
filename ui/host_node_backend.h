#pragma once
// The node services of the running program: buffers are offscreen worlds, invalid areas are
// collected per window and painted by Intf_Update into the host's back buffers.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "ui/node_services.h"

namespace tamrin::ui {

// Hooks of modules not part of the node framework; an empty one does nothing.
struct a_node_host_hooks {
    std::function<void(bool show)> menubar_config;                                        // menu commands
    std::function<void(platform::a_window_ref w, const Rect* global)> child_window;       // null global: hide
    std::function<void(platform::a_window_ref w, int16_t hdl, const Rect* r)> scroll_bar; // null r: hide
    std::function<void(a_decoration d, platform::a_window_ref w, const Rect& r)>
        decoration;                                     // patterned areas
    std::function<void(const a_node_rec& label)> label; // label texts
    std::function<void()> load_tool_pixt;
};

class a_host_node_backend : public a_node_backend {
  public:
    explicit a_host_node_backend(a_node_host_hooks hooks = {}) : hooks_(std::move(hooks)) {}
    ~a_host_node_backend() override;

    Rect Total_Area() override;
    void Menubar_Config(bool show) override;
    a_node_buffer Buffer_Open(const Rect& bounds) override;
    void Buffer_Close(a_node_buffer buffer) override;
    bool Buffer_Push(a_node_buffer buffer) override;
    void Buffer_Pop_Show(a_node_buffer buffer, platform::a_window_ref w, const Rect& bounds,
                         const Rect& subset) override;
    void Inval(platform::a_window_ref w, const Rect& r) override;
    void Window_Show(platform::a_window_ref w, const Rect& global) override;
    void Window_Hide(platform::a_window_ref w) override;
    void Scroll_Show(platform::a_window_ref w, int16_t hdl, const Rect& r) override;
    void Scroll_Hide(platform::a_window_ref w, int16_t hdl) override;
    void Arrow_Cursor() override;
    void Paint_Division(const a_node_rec& node) override;
    void Draw_Decoration(platform::a_window_ref w, a_decoration decor, const Rect& bounds) override;
    void Draw_Label(const a_node_rec& node) override;
    void Paint_Background(const a_node_rec& parent, const Rect& bounds) override;
    void Load_Tool_Pixt() override;

    // The world behind a buffer (nullptr for none).
    platform::a_gworld_rec* Buffer_World(a_node_buffer buffer) const;
    // Paints every invalid area into its window's back buffer and shows it.
    void Update();
    // Marks r of window w as needing to be shown again (an exposure from the host).
    void Expose(platform::a_window_ref w, const Rect& r) { Inval(w, r); }

  private:
    void Fill(platform::a_window_ref w, const Rect& r, platform::a_pixel24 c);

    a_node_host_hooks hooks_;
    std::map<a_node_buffer, platform::a_gworld_ptr> buffers_;
    // Buffer_Push and Buffer_Pop_Show come in separate calls: the pushes wait here, the last on top.
    std::vector<std::unique_ptr<platform::a_port_guard>> pushes_;
    a_node_buffer next_ = 1;
    std::map<platform::a_window_ref, Rect> invalid_;
    Rect clip_ = {-32768, -32768, 32767, 32767}; // the area being updated: fills stay inside it
};

} // namespace tamrin::ui
