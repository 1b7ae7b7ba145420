#pragma once
// The object table of a unit: its entries in stacking order (index 1 the bottom, nlist the top),
// their identities and flags, the enumeration every other module uses to walk it, and the
// record management (new, copy, dispose). Positions are cells of the unit's own pixel grid.
//
// Global record g_oj: the selectable kinds of the current phase, the selection-change state,
// the id counter and the hooks through which the table reaches sounds, history, re-rendering
// and the text module. Obj_Init(hooks) / Obj_Reset() / Obj_Shutdown().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/photo_rec.h"
#include "platform/types.h"

namespace tamrin::content {

inline constexpr int32_t MAX_OJ = 400;
inline constexpr int32_t ENUM_INIT = -20000;
inline constexpr int32_t NULL_OMX = -20001;
inline constexpr uint32_t FIRST_UNIQUE_ID = 1000;

enum a_oj_kind : uint8_t {
    PHOTO_BLOCK = 0,
    SYMBOL_BLOCK = 1,
    SLOT_BLOCK = 2,
    TEXT_BLOCK = 3,
    PAINT_BLOCK = 4
};
inline constexpr int NOJKINDS = 5;

// Flag bits of an entry.
inline constexpr uint8_t SELECTED_FLAG = 1u << 0;
inline constexpr uint8_t PENDING_FLAG = 1u << 1; // a new copy waiting to become the selection
inline constexpr uint8_t VISIBLE_FLAG = 1u << 2;

// A set of kinds: bit n for kind n.
using a_kindset = uint8_t;
constexpr a_kindset Kind_Bit(a_oj_kind k) {
    return static_cast<a_kindset>(1u << k);
}
inline constexpr a_kindset KINDSET_OBJECTS = 11; // photos, symbols, texts
inline constexpr a_kindset KINDSET_SLOTS = 4;
inline constexpr a_kindset KINDSET_ALL = 31;

// How objects move together when dragged.
enum a_move_class : uint8_t { MOVES_NULL, MOVES_XY, MOVES_POLAR, MOVES_Y };

// The text record belongs to the text module (text_rec.h); the table reaches it only through
// a_text_ops. Its owner disposes of the record with everything its cache holds.
struct a_om_rec;
struct a_om_deleter {
    void operator()(a_om_rec* om) const;
};
using a_om_ptr = std::unique_ptr<a_om_rec, a_om_deleter>;

// An entry owns its records: moving an entry hands them on, Obj_Copy copies them deeply.
struct a_oj_item {
    uint32_t objid = 0;
    uint8_t flags = 0;
    a_oj_kind kind = PHOTO_BLOCK;
    a_ph_ptr ph; // kinds 0–2
    a_om_ptr om; // TEXT_BLOCK
};

struct a_oj_master {
    uint32_t seq;
    int32_t nlist;
    a_oj_item list[MAX_OJ + 1]; // list[1..nlist]; list[0] unused

    // Entry omx, 1..nlist; any other index is an internal error answered with an empty
    // spare entry, never a wild read.
    a_oj_item& at(int32_t omx);
    const a_oj_item& at(int32_t omx) const;
};

// What the text module provides for text entries. Every member may be empty: texts then have
// an empty box, are never hit, do not move and are dropped on copying.
struct a_text_ops {
    std::function<Rect(const a_om_rec& om)> net_box;
    std::function<bool(const a_om_rec& om, Point cell)> is_inside;
    std::function<void(a_om_rec& om, int32_t dx, int32_t dy)> move_xy;
    // A new deep copy without the rendered caches (they are rebuilt on demand).
    std::function<a_om_ptr(const a_om_rec& om)> copy;
    std::function<a_move_class(const a_om_rec& om)> move_class;
    // Brings the text's layout up to date before it is drawn (marks what changed).
    std::function<void(a_om_rec& om)> bring_up_to_date;
};

enum a_oj_sound : uint8_t { OBJ_SND_ERROR, OBJ_SND_LIMIT, OBJ_SND_SELECT };

// History operations this module records.
enum a_oj_history_op : uint8_t {
    OP_BLOCK_MOVEXY,
    OP_BLOCK_MOVEZ,
    OP_BLOCK_ALIGN,
    OP_BLOCK_SPREAD,
    OP_BLOCK_DEL,
    OP_BLOCK_DUP,
    OP_SYMBOL_NEW,
    OP_PHOTO_NEW,
    OP_PHOTO_PASTE,
    OP_PHOTO_SIZE,
    OP_SYMBOL_SIZE,
    OP_PHOTO_FLIP,
    OP_PHOTO_INVERT,
    OP_PHOTO_ANGLE,
    OP_PHOTO_FIXLINK,
    OP_PHOTO_CROP
};

inline constexpr const char* TABLE_FULL_TEXT =
    "This label already holds 400 objects; delete one before adding another.";

struct a_oj_hooks {
    std::function<void(a_oj_sound s)> sound;
    std::function<void(const char* message)> alert; // a limit was reached
    std::function<void(a_oj_history_op op)> history;
    std::function<void(const Rect& cells)> post_render; // mark cells for re-rendering
    std::function<void()> selection_changed;            // outermost selection change ended
    // A selection frame changed: redraw box (cells) widened by margin screen pixels.
    std::function<void(const Rect& cells, int32_t margin)> redraw_frame;
    a_text_ops text;
};

// The primary kind of the phase (what the selection mix measures against); PAINT_BLOCK for a
// phase without one.
struct a_oj_state {
    a_oj_hooks hooks;
    a_kindset curr_kindset = 0;
    a_oj_kind primary = PAINT_BLOCK;
    uint32_t next_id = FIRST_UNIQUE_ID;
    int32_t schange_depth = 0;
    int32_t old_class = 0;
    int32_t last_sel_ix = 0;
    uint32_t last_sel_time = 0;
};

extern a_oj_state g_oj;

// Tells hook member of g_oj.hooks when it is installed: one guard for every call.
template <class F, class... A> void Obj_Hook(F a_oj_hooks::*hook, A&&... args) {
    const F& f = g_oj.hooks.*hook;
    if (f) f(std::forward<A>(args)...);
}

// The answer of text operation op when it is installed, or fallback.
template <class R, class F, class... A> R Obj_Text_Op(F a_text_ops::*op, R fallback, A&&... args) {
    const F& f = g_oj.hooks.text.*op;
    if (f) return f(std::forward<A>(args)...);
    return fallback;
}

void Obj_Init(const a_oj_hooks& hooks);
void Obj_Reset();    // back to the just-initialised state; hooks stay
void Obj_Shutdown(); // also removes the hooks
// Sets the phase's selectable kinds and its primary kind.
void Obj_Set_Phase(a_kindset kindset, a_oj_kind primary);

uint32_t NextUniqueID();

// A table with only the visible paint layer.
void New_OMaster(a_oj_master& m);
void Obj_Master_Dispose(a_oj_master& m); // every entry from the top down; seq := 0
// Deep copy; dst (a valid or zeroed table) is disposed first.
void Obj_Master_Copy(a_oj_master& dst, const a_oj_master& src);
// Copies src over dst with deep copies of its records; dst's own records are disposed of (a
// text with its cached worlds) as the copies take their place.
void Obj_Copy(a_oj_item& dst, const a_oj_item& src);
void Obj_Dispose(a_oj_master& m, int32_t omx);

// Appends an entry with a fresh id and VISIBLE_FLAG, which owns ph and om from here. A full
// table refuses it (limit sound, TABLE_FULL_TEXT) and answers 0; the records are then
// disposed of.
int32_t Obj_Append(a_oj_master& m, a_oj_kind kind, a_ph_ptr ph, a_om_ptr om);
bool Is_Table_Full(const a_oj_master& m);

bool Obj_Enum(const a_oj_master& m, int32_t& omx, a_kindset kindset, bool selected, bool forward);
int32_t Obj_Count(const a_oj_master& m, a_kindset kindset, bool selected);
bool Is_Obj_Selected(const a_oj_master& m, int32_t omx);
bool Is_Obj_Visible(const a_oj_master& m, int32_t omx);
// The box in cells; the paint layer or an unknown kind is an internal error (empty box).
Rect Obj_BBox(const a_oj_master& m, int32_t omx);
a_move_class Obj_Move_Class(const a_oj_master& m, int32_t omx);
// Moves one object by (dx, dy) cells (photos and symbols kept inside bounds).
void Obj_Move_XY(a_oj_master& m, int32_t omx, int32_t dx, int32_t dy, const Rect& bounds);
// Marks the object's box for re-rendering and raises seq.
void Obj_Mark(a_oj_master& m, int32_t omx);

} // namespace tamrin::content
