#pragma once
// Sliders: an integer in a fixed range with a draggable thumb, minus and plus buttons, a reset
// button and a name. Values live in gs.slider_vals and never leave [minval, maxval].

#include <cstdint>

#include "platform/keys.h"
#include "ui/control_items.h"

namespace tamrin::ui {

enum a_slider_part : uint8_t {
    PART_LABEL,
    PART_RACK,
    PART_THUMB,
    PART_MINUS,
    PART_PLUS,
    PART_RESET,
    PART_MINUSBAR, // the track left of the thumb
    PART_PLUSBAR,  // the track right of the thumb
    OUTSIDE
};

// The geometry of a slider node, relative to its top left corner.
constexpr int16_t SLIDER_RACK_WIDTH = 249, SLIDER_THUMB_WIDTH = 18;
constexpr int16_t SLIDER_THUMB_TRAVEL = SLIDER_RACK_WIDTH - SLIDER_THUMB_WIDTH; // 231
// The place of a part in a node at `node` (the thumb's left edge at thumb_left, window
// coordinates); the label, rack, minus, plus and reset parts ignore thumb_left.
Rect Slider_Part_Rect(const Rect& node, a_slider_part part, int32_t thumb_left = 0);
// The thumb's left edge for the slider's value.
int32_t Slider_Thumb_Left(a_slider_enum sliderx, const Rect& node);

int16_t Slider_Limit_Value(a_slider_enum sliderx, int32_t val);
// As if by the user: clamp, store, repaint the rack and the reset button, refresh the tooltip,
// record the undo operation and call the jump procedure. Nothing when the value stays.
void Slider_SetVal(a_slider_enum sliderx, int32_t newval);
void Slider_SetRel(a_slider_enum sliderx, int32_t delta);
void Slider_Default(a_slider_enum sliderx);
// Silent: clamp, store and repaint (COLOR_HUE_SLIDER and COLOR_DIST_SLIDER repaint the colouring
// disc instead); no reaction, no undo operation. _Invis only clamps and stores.
void Slider_Blast(a_slider_enum sliderx, int32_t newval);
void Slider_Blast_Invis(a_slider_enum sliderx, int32_t newval);
// A range set at run time (the print adjustments, per medium): the stored value is held inside
// it at once. A range whose ends are reversed is refused.
void Slider_Set_Range(a_slider_enum sliderx, int16_t minval, int16_t maxval, int16_t defaultval);
// One minus or plus step as if its button were clicked; a slider off screen plays sound 136.
void Slider_Via_Keyboard(a_slider_enum sliderx, bool big, bool plus);

a_tri_state Slider_Get_State(a_slider_enum sliderx);
bool Is_Reset_Visible(a_slider_enum sliderx);
bool Is_Slider_Biggable(a_slider_enum sliderx);

// A minus or plus press: the step (big when asked and the slider has one), snapped to the
// step's multiples, shown pressed for at least 3 ticks. A step that cannot change the value,
// or a slider whose step is not positive, plays sound 136.
void Do_PlusMinus(a_slider_enum sliderx, a_slider_part part, bool big);
// The reset button: back to the default when the value differs from it.
void Do_Reset(a_slider_enum sliderx);

// Mouse tracking: the dispatch entry for every mouse event over a slider node.
void Slider_Track(bool enterf, bool leavef, const platform::a_mousestroke& stroke, a_slider_enum sliderx);
// The part under the mouse for the slider being tracked (Ctrl turns any part into the reset).
a_slider_part Find_Part(Point mouse, bool ctrl);
// The tracked thumb's place from the slider's value (when the mouse is over that slider).
void Slider_ValueToThumb(a_slider_enum sliderx);
// Dragging the thumb, from the press at anchor until the button is up.
void Track_Thumb(Point anchor);
// The tracking record: the slider under the mouse.
struct a_slider_track {
    bool active = false;
    a_slider_enum sliderx = NULL_SLIDER;
    uint16_t nodex = 0;
    platform::a_window_ref owner = platform::NO_WINDOW;
    Rect guard{}; // the node grown by 2 pixels
    Rect thumb{}; // the thumb's place
    int16_t thumb_min = 0, thumb_max = 0;
    a_slider_part last_part = OUTSIDE;
    int32_t last_hit = 0;
    Rect grack{}; // the rack in screen coordinates: the tooltip's reference area
};
extern a_slider_track qq;
void Slider_Track_Reset();

// Painting (slider_paint).
void Draw_Part(a_slider_enum sliderx, a_slider_part part, a_tri_state state);
void Slider_Paint(a_slider_enum sliderx);
// Repaints the minus and plus buttons (Shift changes them to their big-step look).
void Slider_Draw_PlusMinus(a_slider_enum sliderx);
// The tooltip of the slider being tracked (slider_tips).
void Slider_Annotation_Update();

} // namespace tamrin::ui
