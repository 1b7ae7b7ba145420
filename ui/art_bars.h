#pragma once
// The art bars: the strip at the bottom of the editing window in which the user picks canvases,
// symbols, colours and the other kinds of art. One bar is current (gs.curr_bar) and shows one
// page of equal cells; every bar remembers its selection. The owner of each kind of element
// hands in how many there are, how one cell is drawn and what a new selection does.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/keys.h"
#include "platform/pixel.h"
#include "ui/art_bar_geometry.h"
#include "ui/node_list.h"
#include "ui/tools.h"

namespace tamrin::ui {

// What an owner supplies for its bar; an empty procedure is skipped.
struct a_bar_elements {
    std::function<int16_t()> last_id;                       // the last element offered now
    std::function<void(const Rect& cell, int16_t id)> draw; // one element into its cell
    std::function<void()> select;                           // the reaction to a new selection
    std::function<int16_t()> current; // the element the document holds now, if it holds one
};

struct a_bars_rec {
    a_bar_row_desc desc[NBARS];
    int16_t selection[NBARS] = {};
    a_bar_elements elements[NBARS];
    std::function<void()> reset_sliders; // puts the warp sliders back to their defaults
    // The colour chooser: opens on colour with the prompt; true, with colour changed, when the
    // user confirms. Empty: user colours cannot be redefined.
    std::function<bool(platform::a_pixel24& colour, const std::string& prompt)> choose_color;
};
extern a_bars_rec g_bars;

// Whether a choice runs the bar's reaction, and whether it resets the warp sliders.
enum class a_bar_action : uint8_t { NONE, RUN };
enum class a_slider_reset : uint8_t { KEEP, RESET };

// The descriptor table with every selection "none"; the owners' procedures are kept.
void Bar_Init();
void Bar_Set_Elements(a_bar bar, a_bar_elements elements);
// The geometry of every bar for the bar area (before page buttons are placed), the ranges
// counted again; a selection outside its bar's range becomes "none".
void Bar_Calc_All_Desc(const Rect& bar_area);
// The bar area total: the geometry of every bar, and the bar's node at loc with, when the
// current bar pages, its page buttons in a column at the left (locators loc + 2, loc + 3).
void Config_Bar(const Rect& total, a_locator loc);
// Whether the current bar pages (its page buttons are shown).
bool Bar_Has_Pages();
// Where the bar is on screen now; empty when it is not shown.
Rect Bar_Bounds();

// Choosing element id of bar (clamped to the bar's range unless it is NO_ELEMENT). The bar
// becomes current; the reaction runs when the element changed (always for a bar that does
// not frame its selection).
void Bar_JumpToID(int16_t id, a_bar bar, a_slider_reset reset);
void Bar_JumpToID2(int16_t id, a_bar bar, a_bar_action action, a_slider_reset reset);
// A selection from the document: no reaction, no slider reset; an id outside the bar's range
// becomes "none".
void Bar_Blast(a_bar bar, int16_t id);
// The page buttons: one page back or forward when the bar pages.
void Bar_JumpToPrevRow();
void Bar_JumpToNextRow();
// Page Up / Down, "[" "]", Home / End, "{" "}" and the arrows; false for keys passed on.
bool Bar_Arrow_KeyFilter(const platform::a_keystroke& k);

} // namespace tamrin::ui
