#pragma once
// What the interface nodes need from outside: the window services (buffers, invalidation,
// child windows, scroll bars, cursor, drawing of backgrounds and labels) and the control
// items of the control tables. The program installs host-backed implementations; tests
// install recording ones.

#include <cstdint>

#include "platform/keys.h"
#include "ui/node_list.h"

namespace tamrin::ui {

class a_node_backend {
  public:
    virtual ~a_node_backend() = default;
    // The area of the whole window (the root's total).
    virtual Rect Total_Area() = 0;
    // Menu bar shown or hidden, recomputed for the layout about to be described.
    virtual void Menubar_Config(bool show) = 0;
    // An offscreen buffer the size of bounds; closed exactly once by Buffer_Close.
    virtual a_node_buffer Buffer_Open(const Rect& bounds) = 0;
    virtual void Buffer_Close(a_node_buffer buffer) = 0;
    // Makes the buffer the drawing target; then pops it and copies the part `subset` of the
    // node's bounds to window w and shows it.
    virtual bool Buffer_Push(a_node_buffer buffer) = 0;
    virtual void Buffer_Pop_Show(a_node_buffer buffer, platform::a_window_ref w, const Rect& bounds,
                                 const Rect& subset) = 0;
    // Marks r of window w for repainting.
    virtual void Inval(platform::a_window_ref w, const Rect& r) = 0;
    // Child windows: moved to global bounds, sized and shown; or hidden.
    virtual void Window_Show(platform::a_window_ref w, const Rect& global) = 0;
    virtual void Window_Hide(platform::a_window_ref w) = 0;
    // Scroll-bar controls of window w.
    virtual void Scroll_Show(platform::a_window_ref w, int16_t hdl, const Rect& r) = 0;
    virtual void Scroll_Hide(platform::a_window_ref w, int16_t hdl) = 0;
    virtual void Arrow_Cursor() = 0;
    // Paints a division's background, a decoration area, a label.
    virtual void Paint_Division(const a_node_rec& node) = 0;
    virtual void Draw_Decoration(platform::a_window_ref w, a_decoration decor, const Rect& bounds) = 0;
    virtual void Draw_Label(const a_node_rec& node) = 0;
    // Erases bounds of window w to the background of the division `parent`.
    virtual void Paint_Background(const a_node_rec& parent, const Rect& bounds) = 0;
    // The tool artwork cache is reloaded after every reconciliation.
    virtual void Load_Tool_Pixt() = 0;
};

// Why a control or custom node is called.
enum a_track_event : uint8_t { TRACK_ENTER, TRACK_STROKE, TRACK_LEAVE };

// The control items (sliders, one-shots, grids, toggles, custom items) by node kind and index.
class a_item_table {
  public:
    virtual ~a_item_table() = default;
    // Width (h) and height (v) of the item's artwork rectangle.
    virtual Point Item_Size(a_node_kind kind, int16_t ix) = 0;
    // The item's computed state; has_hiproc FALSE means the item computes none (plain).
    virtual bool Item_Hiproc(a_node_kind kind, int16_t ix, a_tri_state& state) = 0;
    virtual a_tri_state& Item_State(a_node_kind kind, int16_t ix) = 0; // the state last painted
    virtual uint16_t& Item_Nodex(a_node_kind kind, int16_t ix) = 0;    // back pointer, 0 off screen
    // Offers a keystroke to the item's key filter; FALSE when it has none or did not take it.
    virtual bool Item_Key(a_node_kind kind, int16_t ix, const platform::a_keystroke& k) = 0;
    // Tracking of a control or custom node; answers FALSE for a custom item without a hit
    // (or, on leave, exit) procedure.
    virtual bool Item_Track(a_node_kind kind, int16_t ix, a_track_event ev,
                            const platform::a_mousestroke& stroke) = 0;
    virtual void Item_Paint(const a_node_rec& node) = 0;
    // Shift changed: the slider's plus and minus marks are repainted when it has a big step.
    virtual void Slider_Shift_Marks(int16_t ix, bool shift) = 0;
};

} // namespace tamrin::ui
