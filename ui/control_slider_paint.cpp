// Painting a slider from the control artwork: the name, the rack with its thumb, the minus and
// plus buttons (their big-step look while Shift is held) and the reset button.
#include "ui/control_slider.h"

#include "art/artwork_table.h"
#include "ui/annot.h"
#include "ui/control_draw.h"
#include "ui/control_text.h"
#include "ui/interface_rec.h"
#include "ui/slider_math.h"
#include "ui/string_list.h"

using namespace tamrin::art;
using namespace tamrin::imaging;

namespace tamrin::ui {

namespace {

bool Valid(a_slider_enum x) {
    return x > NULL_SLIDER && x < NSLIDERS;
}

Rect Art_Rect(a_artwork_id id) {
    const a_artwork_rect& a = Artwork_Rect(id);
    return MakeRect(a.left, a.top, a.left + a.width, a.top + a.height);
}

// Shift is held over a slider with a big step: its minus and plus show the big step.
bool Big_Marks(a_slider_enum x) {
    return g_tracked.shiftdown && Is_Slider_Biggable(x);
}

void Draw_Label(a_slider_enum x, const Rect& r) {
    a_control_text* text = Control_Text();
    if (!text) return;
    std::u16string name;
    Get_Translated_UString(name, STRL_SLIDERS, g_sliders[x].stringx);
    text->Draw(name, 14, true, platform::a_pixel24{0, 0, 0}, MakePoint(r.left, r.top + 11), r);
}

void Draw_Art(a_slider_enum x, a_artwork_id plain, a_artwork_id hilite, bool lit, const Rect& at,
              a_transfer_mode mode) {
    Draw_Pixt(g_sliders[x].src_pixtptr, Art_Rect(lit ? hilite : plain), at, mode);
}

void Draw_Rack(a_slider_enum x, const Rect& node, bool lit) {
    Draw_Art(x, ART_SLIDER_RACK, ART_SLIDER_RACK, false, Slider_Part_Rect(node, PART_RACK), srcCopy);
    const int32_t left = qq.active && qq.sliderx == x ? qq.thumb.left : Slider_Thumb_Left(x, node);
    Draw_Art(x, ART_SLIDER_THUMB, ART_SLIDER_THUMB_HILITE, lit, Slider_Part_Rect(node, PART_THUMB, left),
             transparent);
}

} // namespace

Rect Slider_Part_Rect(const Rect& node, a_slider_part part, int32_t thumb_left) {
    const int32_t h = node.left, v = node.top;
    switch (part) {
    case PART_LABEL:
        return MakeRect(h, v, h + SLIDER_RACK_WIDTH, v + 17);
    case PART_RACK:
        return MakeRect(h, v + 23, h + SLIDER_RACK_WIDTH, v + 28);
    case PART_THUMB:
        return MakeRect(thumb_left, v + 17, thumb_left + SLIDER_THUMB_WIDTH, v + 34);
    case PART_MINUS:
        return MakeRect(h + 254, v + 10, h + 285, v + 34);
    case PART_PLUS:
        return MakeRect(h + 285, v + 10, h + 316, v + 34);
    case PART_RESET:
        return MakeRect(h + 196, v, h + 251, v + 16);
    default:
        return Rect{};
    }
}

int32_t Slider_Thumb_Left(a_slider_enum x, const Rect& node) {
    if (!Valid(x)) return node.left;
    const a_slider_item& s = g_sliders[x];
    return Interpolate_Rounded(gs.slider_vals[x], s.minval, s.maxval, node.left,
                               node.left + SLIDER_THUMB_TRAVEL);
}

void Draw_Part(a_slider_enum x, a_slider_part part, a_tri_state state) {
    if (!Valid(x)) return;
    const uint16_t nx = g_sliders[x].nodex;
    if (!nx || g_curr[nx].kind != SLIDER_NODE || Slider_Get_State(x) == HIDDEN_BUTTON) return;
    const Rect node = g_curr[nx].nbounds;
    Rect r = Slider_Part_Rect(node, part);
    if (EmptyRect(r)) return;
    if (part == PART_RACK) InsetRect(r, 0, -6); // the rack's strip covers the thumb
    a_node_draw draw(nx);
    if (!draw.ok()) return;
    draw.Show_Only(r);
    Fill_LightStripe(r);
    const bool lit = state == HILITE_BUTTON;
    if (state != HIDDEN_BUTTON) switch (part) {
        case PART_LABEL:
            Draw_Label(x, r);
            break;
        case PART_RACK:
            Draw_Rack(x, node, lit);
            break;
        case PART_MINUS:
            Big_Marks(x) ? Draw_Art(x, ART_SLIDER_MINUS_BIG, ART_SLIDER_MINUS_BIG_HILITE, lit, r, ALPHA)
                         : Draw_Art(x, ART_SLIDER_MINUS, ART_SLIDER_MINUS_HILITE, lit, r, ALPHA);
            break;
        case PART_PLUS:
            Big_Marks(x) ? Draw_Art(x, ART_SLIDER_PLUS_BIG, ART_SLIDER_PLUS_BIG_HILITE, lit, r, ALPHA)
                         : Draw_Art(x, ART_SLIDER_PLUS, ART_SLIDER_PLUS_HILITE, lit, r, ALPHA);
            break;
        case PART_RESET:
            Draw_Art(x, ART_SLIDER_RESET, ART_SLIDER_RESET_HILITE, lit, r, ALPHA);
            break;
        default:
            break;
        }
    if (g_sliders[x].state == DIM_BUTTON) Dim_Out(nx, r, 30);
}

void Slider_Paint(a_slider_enum x) {
    if (!Valid(x) || !g_sliders[x].nodex) return;
    {
        // The whole node's stripe first: the gaps between the parts are part of the slider.
        a_node_draw draw(g_sliders[x].nodex);
        if (draw.ok()) Fill_LightStripe(g_curr[g_sliders[x].nodex].nbounds);
    }
    for (a_slider_part part : {PART_LABEL, PART_RACK, PART_MINUS, PART_PLUS})
        Draw_Part(x, part, PLAIN_BUTTON);
    if (Is_Reset_Visible(x)) Draw_Part(x, PART_RESET, PLAIN_BUTTON);
}

void Slider_Draw_PlusMinus(a_slider_enum x) {
    Draw_Part(x, PART_MINUS, PLAIN_BUTTON);
    Draw_Part(x, PART_PLUS, PLAIN_BUTTON);
}

} // namespace tamrin::ui
