#pragma once
// Drawing of the controls: into a node's offscreen buffer, from the items' pictures, with the
// light stripe, dimming, embedded texts and colour swatches. Rectangles are window coordinates.

#include <cstdint>
#include <string>

#include "art/pixt_cache.h"
#include "imaging/transfer_modes.h"
#include "platform/pixel.h"
#include "ui/control_items.h"

namespace tamrin::ui {

// Draws node nx through its buffer for the life of the guard: made, the buffer is the drawing
// target; gone, the part `shown` of it (the whole node unless narrowed) is copied to the window.
// Without a buffer ok() is false and nothing is drawn or copied.
class a_node_draw {
  public:
    explicit a_node_draw(uint16_t nx);
    ~a_node_draw();
    a_node_draw(const a_node_draw&) = delete;
    a_node_draw& operator=(const a_node_draw&) = delete;

    bool ok() const { return pushed_; }
    void Show_Only(const Rect& part) { shown_ = part; }

  private:
    bool pushed_;
    Rect shown_;
};

// Copies src of picture `pixt` to dst of the current target in `mode`; nothing without a
// picture or a target.
void Draw_Pixt(art::a_pixt* pixt, const Rect& src, const Rect& dst, imaging::a_transfer_mode mode);

// The light stripe tile over r, tiled from the window's origin so that neighbours line up.
void Fill_LightStripe(const Rect& r);

// Dims what is drawn in bounds: node nx's background, drawn into a world of its own, is blended
// over it at 100 − percent, so the control shows at `percent` of its strength.
void Dim_Out(uint16_t nx, const Rect& bounds, int16_t percent);

// The text of element e of an item: its text procedure, or entry stringx + e of list 200.
std::string Item_Text_Utf8(const a_basic_item& item, int16_t elementx);
std::u16string Item_Text(const a_basic_item& item, int16_t elementx);

// The item's embedded text for element e, when it has one: black when plain, (29, 51, 85)
// otherwise; centred and fitted, or left-aligned at the item's offset.
void Draw_Embed_String(const Rect& bounds, a_tri_state state, int16_t elementx, const a_basic_item& item);

// A colour swatch on a button: (right − 48, top + 6) to (right − 16, bottom − 7), framed in black.
void Draw_Embed_Color(platform::a_pixel24 color, const Rect& bounds);

// Inverts r of the current target (a highlighted button without highlighted artwork).
void Invert_Rect(const Rect& r);

} // namespace tamrin::ui
