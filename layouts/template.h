#pragma once
// The layout of a project: a template of individual label units on the sheet (millimetres,
// inches already converted), expanded from a catalog record; each unit's pixel canvas and the
// mapping from its millimetres to those pixels.
//
// These records sit here, below the document, because unit shapes, previews and printing need
// them as much as the document does.

#include <cstdint>

#include "layouts/record/catalog_record.h"
#include "platform/types.h"

namespace tamrin::layouts {

struct a_unit {
    uint8_t kind;      // a_unit_kind
    uint32_t uflags;   // the group's set of a_unit_flag
    int16_t viewangle; // 0 (90 is reserved for units shown turned)
    a_frect bbox;      // the unit on the sheet, mm, in the layout's orientation
    a_frect bleed;     // distances beyond each edge of bbox, mm (not coordinates)
    float meas[4];     // shape measurements, mm
};

struct a_template {
    char label[LABEL_LEN];   // layout name with placeholders, as in the catalog
    uint32_t tflags;         // set of a_template_flag
    a_fpoint papersize;      // paper as fed, mm
    uint32_t nunits;         // 1..MAXNUNITS
    a_unit units[MAXNUNITS]; // unit ux (1-based) is units[ux - 1]

    // Unit ux, 1..nunits; any other number is an internal error answered with an empty unit.
    const a_unit& unit(uint32_t ux) const;
};

enum a_expand_result {
    EXPAND_OK,
    EXPAND_BAD_GROUPS,     // nunits of the record is 0 or above 6
    EXPAND_BAD_COUNT,      // a group with no columns or no rows
    EXPAND_TOO_MANY_UNITS, // more than MAXNUNITS units
    EXPAND_BAD_SIZE,       // a unit of zero, negative or non-finite width or height
    EXPAND_BAD_KIND        // a group whose kind is empty or unknown
};

// Expands a catalog record into its units: groups in order, each column by column (row by row
// with UNIT_SHORTODD), inches converted. A record that would give more than MAXNUNITS units, a
// group without units or of no known kind, or a unit without a positive size is refused before anything is
// written: xtemplate then holds the record's label, flags and paper with nunits = 0.
a_expand_result Expand_Template(const a_ctemplate& ctemplate, a_template& xtemplate);

// Whether a template (from a project file, say) can be used: 1..MAXNUNITS units, each of a
// known kind with a finite positive size, and no more rows in the unit list than it holds.
// Procedures below divide by these sizes.
bool Is_Template_Usable(const a_template& t);

// The unit list's rows: one per unit and one heading above each run of consecutive units of
// one kind. It holds at most MAX_UNITLIST_ROWS (250 units in at most ten runs).
inline constexpr uint32_t MAX_UNITLIST_ROWS = 260;
uint32_t Unit_List_Rows_Needed(const a_template& t);

// The nice size of a canvas side: up to 320 → 320, 640, 1280, anything longer 2000.
float Make_Nice_Number(float in);

// A unit's pixel canvas (0, 0, height, width): fixed per kind for the disc and case kinds,
// 300 dpi for video titles, else 10 pixels per mm including bleeds with the longer side made
// nice. A unit without a positive size gets an empty canvas.
void Calc_Unit_Bounds(const a_unit& spec, Rect& bounds);

// Maps millimetres to integer coordinates: pixel = (mm − fdec) × mult + origin.
struct a_coord_mapping {
    float fdecx, fdecy;
    float multx, multy;
    float originx, originy;
    Rect netbox;
};

// The mapping of the unit's bbox onto bounds. A bbox without a positive size maps with mult 0.
void Calc_Unit_Mapping(const a_unit& spec, const Rect& bounds, a_coord_mapping& mapping);

enum a_direct_print_kind : uint8_t { NOT_DIRECT, CD_DIRECT, MINICD_DIRECT, HOCKEY_DIRECT, RECT_DIRECT };

// NOT_DIRECT unless the template has IS_CDPRINTER; then by the first unit's kind. A disc-printer
// template beginning with another kind goes to the internal-error hook and answers NOT_DIRECT.
a_direct_print_kind Calc_Direct_Print_KindT(const a_template& t);

// Exchanges the horizontal and vertical coordinates (left ↔ top, right ↔ bottom).
void SwapFRect(a_frect& box);

} // namespace tamrin::layouts
