#pragma once
// The geometric shape of each unit kind, the unit in device coordinates, and the settings of
// the document and printer that adjusting a unit reads (passed in, never looked up).

#include <cstdint>

#include "layouts/template.h"
#include "platform/types.h"

namespace tamrin::layouts {

enum a_shape : uint8_t {
    SHAPE_NOTHING,
    SHAPE_RECT,
    SHAPE_ROUNDRECT,
    SHAPE_CIRCLE,
    SHAPE_OVAL,
    SHAPE_RING,
    SHAPE_AUDIOFACE,
    SHAPE_BOOKLET,
    SHAPE_MULTIPART,
    SHAPE_SLIMLINE,
    SHAPE_JEWELBASE,
    SHAPE_BIZHOCKEY,
    SHAPE_BIZRECT
};

// Indexed by a_unit_kind.
extern const a_shape UNIT_TO_SHAPE[NUNITKINDS];
// The shape of a kind; SHAPE_NOTHING for a kind out of range (from a damaged file).
a_shape Unit_Shape(int kind);

// A unit in pixels or printer dots. ibleed holds four distances, not coordinates.
struct a_iunit {
    a_shape shape;
    Rect bbox;
    Rect ibleed;
    int16_t imeas[4]; // imeas[0] is the first measurement
};

enum a_adjustf : uint8_t { NO_ADJUSTF = 0, YES_ADJUSTF = 1, MAX_ADJUSTF = 2 };
enum a_line_kind : uint8_t { DASHED_LINE = 0, SOLID_LINE = 1, RGN_LINE = 2 };
enum a_bleed_display : uint8_t { SUPRESS_BLEED = 0, INSIDE_BLEED = 1, FULL_BLEED = 2 };

enum { INNER_ADJ = 0, OUTER_ADJ = 1, SIDE_ADJ = 2 };

// What adjusting and outlining units read from the document and the print settings. A preview
// of a layout other than the open one, or a test, fills its own.
struct a_shape_context {
    const a_template* doc_template = nullptr; // the units outlined by number; its paper width
    a_direct_print_kind dkind = NOT_DIRECT;   // the disc printer the document prints to
    Point nudge = {0, 0};                     // media nudge, tenths of a millimetre (h right, v down)
    int16_t adj[3] = {0, 0, 0};               // inner, outer, side sizes, tenths of a millimetre
    bool small_paper = false;                 // the paper is narrower than the printer's slot
    bool laserjet_toggle = false;             // the printer centres narrow paper in a letter slot
    bool landscape = false;                   // the sheet prints turned
};

} // namespace tamrin::layouts
