#pragma once
// The interface pictures (art class 12) and the rectangles of artwork inside them: one table that
// both the art generator and the interface code read, so that neither can drift from the other.
// Rectangles are in picture pixels: left, top, width, height. Where a control has further looks
// (highlighted, selected, printed), each look has its own row. Plain data, no code.

#include <cstdint>

namespace tamrin::art {

// Interface picture numbers: art key (12, number, 0, 0).
enum a_interface_pixt : int16_t {
    PIXT_BROWSER = 131,      // the browser's buttons; also the layout picture's frame art
    PIXT_LANGUAGES = 137,    // the language chooser's cells and its Cancel button
    PIXT_CONTROLS = 139,     // sliders, the colouring disc, checkboxes, copies box, history rows
    PIXT_LIGHT_STRIPE = 140, // a tile of the light striped background
    PIXT_DARK_STRIPE = 141,  // a tile of the dark striped background
    PIXT_BLUE_LINE = 142,    // a tile of the blue-line background
    PIXT_PAINT_CELLS = 150,  // icon grids of the paint panels (control_artwork.h)
    PIXT_OBJECT_CELLS = 151, // icon grids of the text, photo and collage panels
    PIXT_BUTTON_ART = 152,   // one-shot buttons, toggles, tags, the zoom grid, captioned faces
    PIXT_PHASES = 200,       // the phase strip's tabs and the unit list's tiles (localisable)
    PIXT_ABOUT = 1000,       // the about box; the program refuses an art file without it
};

struct a_artwork_picture {
    int16_t number;
    int16_t width, height;
    const char* purpose;
};

// Every interface picture the art file holds, with its size.
inline constexpr a_artwork_picture ARTWORK_PICTURES[] = {
    {PIXT_BROWSER, 400, 70, "browser buttons"},
    {PIXT_LANGUAGES, 604, 546, "language chooser cells, plain and (273 lower) highlighted"},
    {PIXT_CONTROLS, 1024, 1010, "control artwork; x >= 540 is free for further controls"},
    {PIXT_LIGHT_STRIPE, 16, 16, "light stripe tile"},
    {PIXT_DARK_STRIPE, 16, 16, "dark stripe tile"},
    {PIXT_BLUE_LINE, 16, 16, "blue-line tile"},
    {PIXT_PAINT_CELLS, 648, 972, "paint panel grids, three looks each"},
    {PIXT_OBJECT_CELLS, 648, 980, "text, photo and collage grids, three looks each"},
    {PIXT_BUTTON_ART, 904, 572, "buttons, toggles, tags, zoom grid, captioned faces"},
    {PIXT_PHASES, 360, 916, "phase tabs and unit list tiles"},
    {PIXT_ABOUT, 480, 300, "about box"},
};

enum a_artwork_id : int16_t {
    ART_ABOUT,
    // Browser (picture 131).
    ART_BROWSER_CANCEL,
    ART_BROWSER_PREV,
    ART_BROWSER_PREV_HILITE,
    ART_BROWSER_NEXT,
    ART_BROWSER_NEXT_HILITE,
    // Language chooser (picture 137): cell of language 0; language n lies at column n mod 3,
    // row n div 3, LANG_CELL_STEP_H and LANG_CELL_STEP_V apart; highlighted cells 273 lower.
    ART_LANG_CELL_FIRST,
    ART_LANG_CELL_FIRST_HILITE,
    ART_LANG_CANCEL,
    // Slider parts (picture 139).
    ART_SLIDER_RACK,
    ART_SLIDER_THUMB,
    ART_SLIDER_THUMB_HILITE,
    ART_SLIDER_MINUS,
    ART_SLIDER_MINUS_HILITE,
    ART_SLIDER_MINUS_BIG,
    ART_SLIDER_MINUS_BIG_HILITE,
    ART_SLIDER_PLUS,
    ART_SLIDER_PLUS_HILITE,
    ART_SLIDER_PLUS_BIG,
    ART_SLIDER_PLUS_BIG_HILITE,
    ART_SLIDER_RESET,
    ART_SLIDER_RESET_HILITE,
    // Sheet preview checkboxes (picture 139): not printed / printed, plain / current unit.
    ART_CHECK_LARGE,
    ART_CHECK_LARGE_PRINTED,
    ART_CHECK_LARGE_CURRENT,
    ART_CHECK_LARGE_PRINTED_CURRENT,
    ART_CHECK_SMALL,
    ART_CHECK_SMALL_PRINTED,
    ART_CHECK_SMALL_CURRENT,
    ART_CHECK_SMALL_PRINTED_CURRENT,
    // Colouring disc and its marker, copies box arrows, history rows (picture 139).
    ART_COLOR_DISC,
    ART_COLOR_MARKER,
    ART_COPIES_UP,
    ART_COPIES_DOWN,
    ART_HISTORY_ROW,
    ART_HISTORY_ROW_CURRENT,
    // Generic looks for controls that have no art of their own yet (picture 139): the plain look,
    // then the highlighted look GENERIC_STEP lower and the dimmed look twice that.
    ART_GENERIC_BUTTON,
    ART_GENERIC_GRID_CELL,
    ART_GENERIC_TOGGLE, // value FALSE; value TRUE lies GENERIC_STEP lower
    // Phase tabs (picture 200), plain and (57 lower) current.
    ART_PHASE_PREVIEW,
    ART_PHASE_PAINT,
    ART_PHASE_CANVAS,
    ART_PHASE_SYMBOL,
    ART_PHASE_PHOTO,
    ART_PHASE_GRID,
    ART_PHASE_TEXT,
    ART_PHASE_PREVIEW_CURRENT,
    ART_PHASE_PAINT_CURRENT,
    ART_PHASE_CANVAS_CURRENT,
    ART_PHASE_SYMBOL_CURRENT,
    ART_PHASE_PHOTO_CURRENT,
    ART_PHASE_GRID_CURRENT,
    ART_PHASE_TEXT_CURRENT,
    // Unit list tiles (picture 200).
    ART_UNIT_NUMBER,
    ART_UNIT_NUMBER_CURRENT,
    ART_UNIT_ORIGINAL,
    ART_UNIT_ORIGINAL_SELECTED,
    ART_UNIT_CLONE,
    ART_UNIT_CLONE_SELECTED,
    // Background tiles.
    ART_LIGHT_STRIPE,
    ART_DARK_STRIPE,
    ART_BLUE_LINE,
    ARTWORK_COUNT
};

inline constexpr int16_t LANG_CELL_STEP_H = 201;
inline constexpr int16_t LANG_CELL_STEP_V = 39;
inline constexpr int16_t LANG_HILITE_DV = 273;
inline constexpr int16_t PHASE_CURRENT_DV = 57;
inline constexpr int16_t GENERIC_STEP = 40;

struct a_artwork_rect {
    a_artwork_id id;
    int16_t picture;
    int16_t left, top, width, height;
    const char* purpose;
};

// Indexed by a_artwork_id (rows are in enumeration order; a test checks it).
inline constexpr a_artwork_rect ARTWORK_TABLE[] = {
    {ART_ABOUT, PIXT_ABOUT, 0, 0, 480, 300, "about box"},
    {ART_BROWSER_CANCEL, PIXT_BROWSER, 1, 1, 201, 33, "browser Cancel button"},
    {ART_BROWSER_PREV, PIXT_BROWSER, 203, 1, 48, 33, "browser previous page"},
    {ART_BROWSER_PREV_HILITE, PIXT_BROWSER, 203, 35, 48, 33, "browser previous page, pressed"},
    {ART_BROWSER_NEXT, PIXT_BROWSER, 350, 1, 48, 33, "browser next page"},
    {ART_BROWSER_NEXT_HILITE, PIXT_BROWSER, 350, 35, 48, 33, "browser next page, pressed"},
    {ART_LANG_CELL_FIRST, PIXT_LANGUAGES, 1, 1, 200, 38, "language cell of language 0"},
    {ART_LANG_CELL_FIRST_HILITE, PIXT_LANGUAGES, 1, 274, 200, 38, "current language cell"},
    {ART_LANG_CANCEL, PIXT_LANGUAGES, 202, 235, 200, 38, "language chooser Cancel"},
    {ART_SLIDER_RACK, PIXT_CONTROLS, 241, 502, 249, 5, "slider rack (copy)"},
    {ART_SLIDER_THUMB, PIXT_CONTROLS, 418, 68, 18, 17, "slider thumb (transparent)"},
    {ART_SLIDER_THUMB_HILITE, PIXT_CONTROLS, 418, 86, 18, 17, "slider thumb, dragged"},
    {ART_SLIDER_MINUS, PIXT_CONTROLS, 497, 72, 31, 24, "slider minus (alpha)"},
    {ART_SLIDER_MINUS_HILITE, PIXT_CONTROLS, 497, 97, 31, 24, "slider minus, pressed"},
    {ART_SLIDER_MINUS_BIG, PIXT_CONTROLS, 497, 122, 31, 24, "slider big-step minus"},
    {ART_SLIDER_MINUS_BIG_HILITE, PIXT_CONTROLS, 497, 147, 31, 24, "big-step minus, pressed"},
    {ART_SLIDER_PLUS, PIXT_CONTROLS, 497, 172, 31, 24, "slider plus (alpha)"},
    {ART_SLIDER_PLUS_HILITE, PIXT_CONTROLS, 497, 197, 31, 24, "slider plus, pressed"},
    {ART_SLIDER_PLUS_BIG, PIXT_CONTROLS, 497, 222, 31, 24, "slider big-step plus"},
    {ART_SLIDER_PLUS_BIG_HILITE, PIXT_CONTROLS, 497, 247, 31, 24, "big-step plus, pressed"},
    {ART_SLIDER_RESET, PIXT_CONTROLS, 357, 69, 55, 16, "slider reset (alpha)"},
    {ART_SLIDER_RESET_HILITE, PIXT_CONTROLS, 357, 86, 55, 16, "slider reset, pressed"},
    {ART_CHECK_LARGE, PIXT_CONTROLS, 357, 105, 69, 30, "large unit checkbox, not printed"},
    {ART_CHECK_LARGE_PRINTED, PIXT_CONTROLS, 357, 136, 69, 30, "large checkbox, printed"},
    {ART_CHECK_LARGE_CURRENT, PIXT_CONTROLS, 357, 167, 69, 30, "large checkbox, current"},
    {ART_CHECK_LARGE_PRINTED_CURRENT, PIXT_CONTROLS, 357, 198, 69, 30, "large checkbox, printed, current"},
    {ART_CHECK_SMALL, PIXT_CONTROLS, 420, 805, 47, 23, "small unit checkbox, not printed"},
    {ART_CHECK_SMALL_PRINTED, PIXT_CONTROLS, 420, 829, 47, 23, "small checkbox, printed"},
    {ART_CHECK_SMALL_CURRENT, PIXT_CONTROLS, 468, 805, 47, 23, "small checkbox, current"},
    {ART_CHECK_SMALL_PRINTED_CURRENT, PIXT_CONTROLS, 468, 829, 47, 23, "small checkbox, printed, current"},
    {ART_COLOR_DISC, PIXT_CONTROLS, 147, 675, 155, 155, "colouring disc (alpha)"},
    {ART_COLOR_MARKER, PIXT_CONTROLS, 232, 256, 15, 15, "colouring disc marker (alpha)"},
    {ART_COPIES_UP, PIXT_CONTROLS, 455, 666, 32, 31, "copies box up arrow (alpha)"},
    {ART_COPIES_DOWN, PIXT_CONTROLS, 488, 666, 32, 31, "copies box down arrow (alpha)"},
    {ART_HISTORY_ROW, PIXT_CONTROLS, 1, 978, 182, 30, "history row"},
    {ART_HISTORY_ROW_CURRENT, PIXT_CONTROLS, 184, 978, 182, 30, "history row, current"},
    {ART_GENERIC_BUTTON, PIXT_CONTROLS, 560, 10, 120, 34, "generic push button"},
    {ART_GENERIC_GRID_CELL, PIXT_CONTROLS, 700, 10, 60, 34, "generic grid cell"},
    {ART_GENERIC_TOGGLE, PIXT_CONTROLS, 780, 10, 60, 34, "generic toggle, off"},
    {ART_PHASE_PREVIEW, PIXT_PHASES, 262, 742, 89, 56, "preview phase tab"},
    {ART_PHASE_PAINT, PIXT_PHASES, 1, 742, 87, 27, "paint phase tab"},
    {ART_PHASE_CANVAS, PIXT_PHASES, 1, 769, 87, 29, "canvas phase tab"},
    {ART_PHASE_SYMBOL, PIXT_PHASES, 88, 742, 87, 27, "symbol phase tab"},
    {ART_PHASE_PHOTO, PIXT_PHASES, 88, 769, 87, 29, "photo phase tab"},
    {ART_PHASE_GRID, PIXT_PHASES, 175, 742, 87, 27, "grid phase tab"},
    {ART_PHASE_TEXT, PIXT_PHASES, 175, 769, 87, 29, "text phase tab"},
    {ART_PHASE_PREVIEW_CURRENT, PIXT_PHASES, 262, 799, 89, 56, "preview tab, current"},
    {ART_PHASE_PAINT_CURRENT, PIXT_PHASES, 1, 799, 87, 27, "paint tab, current"},
    {ART_PHASE_CANVAS_CURRENT, PIXT_PHASES, 1, 826, 87, 29, "canvas tab, current"},
    {ART_PHASE_SYMBOL_CURRENT, PIXT_PHASES, 88, 799, 87, 27, "symbol tab, current"},
    {ART_PHASE_PHOTO_CURRENT, PIXT_PHASES, 88, 826, 87, 29, "photo tab, current"},
    {ART_PHASE_GRID_CURRENT, PIXT_PHASES, 175, 799, 87, 27, "grid tab, current"},
    {ART_PHASE_TEXT_CURRENT, PIXT_PHASES, 175, 826, 87, 29, "text tab, current"},
    {ART_UNIT_NUMBER, PIXT_PHASES, 1, 856, 50, 28, "unit list number tile"},
    {ART_UNIT_NUMBER_CURRENT, PIXT_PHASES, 1, 885, 50, 28, "unit list number tile, current"},
    {ART_UNIT_ORIGINAL, PIXT_PHASES, 53, 858, 131, 28, "original switch part, unselected"},
    {ART_UNIT_ORIGINAL_SELECTED, PIXT_PHASES, 53, 887, 132, 28, "original part, selected"},
    {ART_UNIT_CLONE, PIXT_PHASES, 185, 858, 134, 28, "clone switch part, unselected"},
    {ART_UNIT_CLONE_SELECTED, PIXT_PHASES, 184, 887, 135, 28, "clone part, selected"},
    {ART_LIGHT_STRIPE, PIXT_LIGHT_STRIPE, 0, 0, 16, 16, "light stripe tile"},
    {ART_DARK_STRIPE, PIXT_DARK_STRIPE, 0, 0, 16, 16, "dark stripe tile"},
    {ART_BLUE_LINE, PIXT_BLUE_LINE, 0, 0, 16, 16, "blue-line tile"},
};

static_assert(sizeof(ARTWORK_TABLE) / sizeof(ARTWORK_TABLE[0]) == ARTWORK_COUNT, "one row per artwork id");

inline constexpr const a_artwork_rect& Artwork_Rect(a_artwork_id id) {
    return ARTWORK_TABLE[id];
}

} // namespace tamrin::art
