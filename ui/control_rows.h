#pragma once
// The rows of the five control tables as the controls compiler writes them from
// data/controls/controls.txt: constant data, one row per enumeration value. The tables of
// control items (control_items.h) are filled from them at start.

#include <cstdint>

#include "art/control_artwork.h"
#include "ui/control_enums.h"
#include "ui/statevar.h"

namespace tamrin::ui {

// What kind of procedure a name of the rows is, that is, how it is called.
enum a_proc_role : uint8_t {
    ROLE_ACTION, // void(): jump, live, drag start and end, one-shot action, reaction, custom exit
    ROLE_STATE,  // a_tri_state(element): the item's state (element 0 but for grid cells)
    ROLE_KEYS,   // bool(keystroke): a key filter
    ROLE_STEP,   // int16_t(big, upwards): the magnitude of a minus or plus step
    ROLE_TEXT,   // text(element): a tooltip or caption computed instead of a list entry
    ROLE_PAINT,  // void(bounds, picture state): draws a one-shot instead of its artwork
    ROLE_DRAW,   // void(bounds): draws a custom item
    ROLE_HIT,    // bool(stroke): mouse entry, hover and presses over a custom item
};

struct a_proc_info {
    const char* name;
    a_proc_role role;
};
extern const a_proc_info CONTROL_PROC_INFO[NCONTROL_PROCS]; // entry 0 is PROC_NONE

enum a_when_init : uint8_t { INIT_NEVER, INIT_BOOT, INIT_NEWDOC };

// How a slider's tooltip writes its value.
enum a_value_kind : uint8_t {
    VALUE_PLAIN,
    VALUE_PERCENT,
    VALUE_SCALING,
    VALUE_DEGREES,
    VALUE_TENTHS_PERCENT,
    VALUE_TENTHS_DEGREE,
    VALUE_POINTS,
    VALUE_HALF,
    VALUE_DOUBLED,
    VALUE_NAME_ONLY, // the name alone, no value
    VALUE_LIST,      // entry value_list + v of list 200
};

enum a_echo_kind : uint8_t { ECHO_NONE, ECHO_FIXED, ECHO_BY_TOOL };

struct a_slider_row {
    const char* name;
    int16_t minval, maxval, defaultval;
    int16_t small_step, big_step; // big 0: no big step
    uint8_t history_op;
    a_control_proc jump, live, start, stop, inc, state;
    bool hidden; // state HIDDEN_BUTTON until its state procedure says otherwise
    a_value_kind value;
    int16_t value_list;
    a_echo_kind echo;
    int16_t echo_v, echo_h;
};

enum a_toggle_default : uint8_t { DEFAULT_FALSE, DEFAULT_TRUE, DEFAULT_PREF_CUTLINES, DEFAULT_PREF_RULER };

struct a_oneshot_row {
    const char* name;
    int16_t tip; // entry of list 200, 0 none
    bool caption;
    a_control_proc action, draw, keys, state;
    uint8_t history_op;
    int16_t sound;
    art::a_control_art_id art;
};

struct a_toggle_row {
    const char* name;
    int16_t tip;
    a_toggle_default defaultval;
    a_control_proc react, state;
    uint8_t history_op;
    bool is_statevar;
    a_statevar statevar;
    art::a_control_art_id art;
};

struct a_grid_row {
    const char* name;
    int16_t cols, rows;
    int16_t tip;
    a_control_proc texts;
    int16_t defaultval;
    a_control_proc react;
    bool is_statevar;
    a_statevar statevar;
    uint8_t history_op;
    a_control_proc keys, state;
    a_when_init when_init;
    bool captions;
    bool exclusive;
    art::a_control_art_id art;
};

struct a_custom_row {
    const char* name;
    a_control_proc draw, hit, exit, keys;
    int16_t picture; // 0: none
};

extern const a_slider_row SLIDER_ROWS[NSLIDERS];
extern const a_oneshot_row ONESHOT_ROWS[NONESHOTS];
extern const a_toggle_row TOGGLE_ROWS[NTOGGLES];
extern const a_grid_row GRID_ROWS[NGRIDS];
extern const a_custom_row CUSTOM_ROWS[NCUSTOM];

} // namespace tamrin::ui
