#pragma once
// The history operations: what one recorded step did. An interaction names at most one; the
// history panel and the Undo and Redo menu items show its label, entry `op` of string list 800
// (OP_NOP has none and is never recorded).

#include <cstdint>

namespace tamrin::history {

enum a_history_op : uint8_t {
    OP_NOP = 0,
    OP_CANVAS_FLIP,     // "Canvas flip"
    OP_CANVAS_ROTATE,   // "Canvas rotate"
    OP_CANVAS_INVERT,   // "Canvas invert"
    OP_CANVAS_ADJUST,   // "Canvas adjust"
    OP_CANVAS_COLORIZE, // "Canvas colorize"
    OP_CANVAS_RESETHUE, // "Canvas reset hue"
    OP_CANVAS_SELECT,   // "Canvas select"
    OP_PAINT_BRUSH,     // "Paint brush"
    OP_PAINT_ERASE,     // "Paint erase"
    OP_PAINT_ZAP,       // "Paint erase all"
    OP_PAINT_SPRAY,     // "Paint spray"
    OP_PAINT_POLYGON,   // "Paint polygon"
    OP_PAINT_OVAL,      // "Paint oval"
    OP_PAINT_FURTER,    // "Paint ring"
    OP_PAINT_RECT,      // "Paint rectangle"
    OP_PAINT_STAMP,     // "Paint stamp"
    OP_PAINT_CUT,       // "Paint cut"
    OP_PAINT_BUCKET,    // "Paint bucket fill"
    OP_PAINT_LINE,      // "Paint line"
    OP_PHOTO_NEW,       // "Photo add"
    OP_PHOTO_PASTE,     // "Photo paste"
    OP_PHOTO_CROP,      // "Photo crop"
    OP_PHOTO_FLIP,      // "Photo flip"
    OP_PHOTO_INVERT,    // "Photo invert"
    OP_PHOTO_ADJUST,    // "Photo adjust"
    OP_PHOTO_COLORIZE,  // "Photo colorize"
    OP_PHOTO_RESETHUE,  // "Photo reset hue"
    OP_PHOTO_FIXLINK,   // "Photo relink"
    OP_PHOTO_SIZE,      // "Photo resize"
    OP_PHOTO_ANGLE,     // "Photo angle"
    OP_PHOTO_OPACITY,   // "Photo opacity"
    OP_COLLAGE_INSERT,  // "Collage insert"
    OP_SYMBOL_NEW,      // "Symbol add"
    OP_SYMBOL_SIZE,     // "Symbol resize"
    OP_SYMBOL_ANGLE,    // "Symbol angle"
    OP_SYMBOL_OPACITY,  // "Symbol opacity"
    OP_SYMBOL_SETCOLOR, // "Symbol color"
    OP_TEXT_NEW,        // "Text add"
    OP_TEXT_EDIT,       // "Text edit"
    OP_TEXT_LAYOUT,     // "Text layout"
    OP_TEXT_JUST,       // "Text justification"
    OP_TEXT_ADJUST,     // "Text adjust style"
    OP_TEXT_SETCOLOR,   // "Text color"
    OP_TEXT_SETFONT,    // "Text font"
    OP_TEXT_SIZE,       // "Text resize"
    OP_TEXT_ANGLE,      // "Text angle"
    OP_TEXT_OPACITY,    // "Text opacity"
    OP_CLONE,           // "Clone"
    OP_UNCLONE,         // "Unclone"
    OP_TOGGLEPRINT,     // "Toggle print"
    OP_IMPORT,          // "Import"
    OP_BLOCK_MOVEXY,    // "Move"
    OP_BLOCK_MOVEZ,     // "Adjust stacking"
    OP_BLOCK_ALIGN,     // "Align"
    OP_BLOCK_SPREAD,    // "Spread"
    OP_BLOCK_DEL,       // "Delete"
    OP_BLOCK_DUP,       // "Duplicate"
    OP_REVERT,          // "Revert"
    OP_START,           // "Start"
    OP_TEXT_CUT,        // "Text Cut"
    OP_TEXT_PASTE,      // "Text Paste"
    NHISTORY_OPS
};

// The string list of the labels.
inline constexpr int16_t HISTORY_LABEL_LIST = 800;

// The label's entry in HISTORY_LABEL_LIST: the operation's own number; 0 (no label) for
// OP_NOP and for a number outside the enumeration (a damaged history slot).
int16_t History_Op_Label_Entry(uint8_t op);

} // namespace tamrin::history
