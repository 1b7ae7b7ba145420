#include "ui/control_draw.h"

#include "art/artwork_table.h"
#include "imaging/transfer.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "ui/control_pixt.h"
#include "ui/control_procs.h"
#include "ui/control_text.h"
#include "ui/string_list.h"

using namespace tamrin::art;
using namespace tamrin::imaging;
using namespace tamrin::platform;

namespace tamrin::ui {

a_node_draw::a_node_draw(uint16_t nx) : pushed_(Node_PushOff(nx)), shown_(g_curr[nx].nbounds) {}

a_node_draw::~a_node_draw() {
    if (pushed_) Node_PopAndUpdate_Subset(shown_);
}

void Draw_Pixt(a_pixt* pixt, const Rect& src, const Rect& dst, a_transfer_mode mode) {
    if (!pixt || !Current_Target() || !Pixt_Lock(*pixt)) return;
    Pix_To_Port(pixt->pixmap, nullptr, src, dst, mode, nullptr);
    Pixt_Unlock(*pixt);
}

void Fill_LightStripe(const Rect& r) {
    a_pixt* tile = Tool_Pixt_Find(PIXT_LIGHT_STRIPE);
    const a_artwork_rect& a = Artwork_Rect(ART_LIGHT_STRIPE);
    if (!tile || EmptyRect(r)) return;
    const int32_t w = a.width, h = a.height;
    const int32_t top = r.top - ((r.top % h) + h) % h, left = r.left - ((r.left % w) + w) % w;
    for (int32_t v = top; v < r.bottom; v += h)
        for (int32_t u = left; u < r.right; u += w) {
            Rect dst;
            if (!SectRect(MakeRect(u, v, u + w, v + h), r, dst)) continue;
            const Rect src = MakeRect(a.left + dst.left - u, a.top + dst.top - v, a.left + dst.right - u,
                                      a.top + dst.bottom - v);
            Draw_Pixt(tile, src, dst, srcCopy);
        }
}

void Dim_Out(uint16_t nx, const Rect& bounds, int16_t percent) {
    a_gworld_rec* target = Current_Target();
    a_gworld_ptr background;
    if (!target || New_GWorld(bounds, 32, nullptr, background) != noErr) return;
    {
        a_port_guard into(background.get());
        if (into.ok()) Draw_Node_Background(nx, bounds);
    }
    a_shadow_rec* state = Current_Shadow();
    const uint8_t opacity = state ? state->opacity : 255;
    Set_Blend_Value(100 - percent);
    Port_To_Port(background.get(), nullptr, bounds, bounds, blend, nullptr);
    if (state) state->opacity = opacity;
}

std::string Item_Text_Utf8(const a_basic_item& item, int16_t elementx) {
    if (item.string_calc != PROC_NONE) return Proc_Text(item.string_calc, elementx);
    if (item.stringx <= 0) return {};
    std::string text;
    Get_DLOG_String(text, static_cast<int16_t>(item.stringx + elementx));
    return text;
}

std::u16string Item_Text(const a_basic_item& item, int16_t elementx) {
    return Utf8_To_Utf16(Item_Text_Utf8(item, elementx));
}

void Draw_Embed_String(const Rect& bounds, a_tri_state state, int16_t elementx, const a_basic_item& item) {
    if (!item.embed_flag) return;
    const a_pixel24 color = state == PLAIN_BUTTON ? a_pixel24{0, 0, 0} : a_pixel24{29, 51, 85};
    const int16_t size = item.embed_fontsize ? item.embed_fontsize : 14;
    const std::u16string text = Item_Text(item, elementx);
    a_control_text* service = Control_Text();
    if (text.empty() || !service) return;
    if (item.embed_just == JUST_RIGHT) {
        Internal_Error("Draw_Embed_String: right-justified embedded text");
        return;
    }
    if (item.embed_just == JUST_CENTER) {
        Rect box = bounds;
        InsetRect(box, 3, 0);
        box.bottom = static_cast<int16_t>(box.bottom + 2 * item.embed_dy);
        Draw_UString_Fit(JUST_CENTER, size, true, text, box, color);
    } else {
        const Point at = MakePoint(bounds.left + item.embed_dx, bounds.top + item.embed_dy);
        service->Draw(text, size, true, color, at, bounds);
    }
}

void Draw_Embed_Color(a_pixel24 color, const Rect& bounds) {
    const Rect swatch = MakeRect(bounds.right - 48, bounds.top + 6, bounds.right - 16, bounds.bottom - 7);
    if (EmptyRect(swatch) || !Current_Target()) return;
    SetForeColor24(color);
    PaintRect(swatch);
    ForeColor(1);
    PenNormal();
    FrameRect(swatch);
}

void Invert_Rect(const Rect& r) {
    if (Current_Target()) InvertRect(r);
}

} // namespace tamrin::ui
