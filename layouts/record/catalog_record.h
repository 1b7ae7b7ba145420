#pragma once
// One catalog record: a sheet (or disc-printer tray) and up to six groups of identical units
// laid out in grids. Lengths are REAL32 millimetres, or inches for positions, sizes, pitches
// and measurements when the record has IS_INCHES; paper and bleeds are always millimetres.

#include <cstdint>

#include "layouts/record/layout_ids.h"
#include "platform/types.h"

namespace tamrin::layouts {

constexpr int MAXCUNITS = 6;        // unit groups per catalog record
constexpr int MAXNUNITS = 250;      // units per expanded template
constexpr int MAXNTEMPLATES = 3000; // records in the working list
constexpr int SORTKEY_LEN = 12;     // a_template_sortkey: not terminated when full
constexpr int LABEL_LEN = 32;       // a_template_label: NUL-terminated unless full

// One group of identical units in a grid.
struct a_cunit {
    uint8_t kind;                                       // a_unit_kind
    uint32_t uflags;                                    // set of a_unit_flag
    uint32_t nx, ny;                                    // columns, rows
    float bboxleft, bboxtop, bboxwidth, bboxheight;     // the first unit's box
    float pitchx, pitchy;                               // steps between units (gaps with IS_PITCHBETWEEN)
    float bleedleft, bleedtop, bleedright, bleedbottom; // mm, never inches
    float meas[4];                                      // shape measurements (meas1..meas4)
};

struct a_ctemplate {
    char sort[SORTKEY_LEN];   // sort key, ASCII
    char label[LABEL_LEN];    // display name with placeholders
    uint8_t platforms;        // set of a_platform
    uint32_t tflags;          // set of a_template_flag
    a_fpoint papersize;       // paper as fed (portrait), mm
    uint32_t nunits;          // unit groups used, 1..6
    a_cunit units[MAXCUNITS]; // groups beyond nunits are zero
};

// Size of the packed record whose bytes order the working list.
constexpr int CTEMPLATE_BYTES = 475;

// The number of units a group expands to (rows of nx and, with UNIT_SHORTODD, nx - 1 on even
// rows), computed in 64 bits so that no count from outside can overflow it.
uint64_t Group_Unit_Count(const a_cunit& group);

// The record as its packed 475 bytes (little-endian fields in declaration order).
void CTemplate_Bytes(const a_ctemplate& rec, uint8_t out[CTEMPLATE_BYTES]);

// Ordering of the working list: the packed bytes compared as unsigned values, so in effect by
// sort key, then label, then the remaining fields.
bool CTemplate_Less(const a_ctemplate& a, const a_ctemplate& b);

} // namespace tamrin::layouts
