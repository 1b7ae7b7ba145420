#pragma once
// The text module's global record: its hooks, the change-bracket depth, the current values of
// the text controls and the palette they select colours from. Text_Init(in) / Text_Reset() /
// Text_Shutdown().

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "content/object_table.h"
#include "content/text_controls.h"
#include "platform/pixel.h"
#include "platform/types.h"

namespace tamrin::content {

struct a_text_hooks {
    std::function<void()> hide_caret;             // text editing's caret
    std::function<void(OSErr err)> render_failed; // a text could not be drawn (memory)
    // Text editing takes injected text at its caret; false when no text is being edited.
    std::function<bool(std::u16string_view text)> edit_insert;
};

// The characters selected in the text being edited (lo..hi − 1), highlighted under it.
struct a_text_selection {
    bool active = false;
    int32_t lo = 1, hi = 1;
};

struct a_text_inputs {
    a_text_hooks hooks;
    std::vector<platform::a_win_pixel32> palette; // the interface palette (empty: black only)
};

struct a_text_state {
    a_text_hooks hooks;
    std::vector<platform::a_win_pixel32> palette;
    int32_t change_depth = 0;
    a_text_controls controls; // what the text tool's controls show
    a_text_selection selection;
};

extern a_text_state g_text;

void Text_Init(const a_text_inputs& in);
void Text_Reset(); // brackets closed, default controls; inputs stay
void Text_Shutdown();

// The object table's operations on text records, for a_oj_hooks::text.
a_text_ops Text_Table_Ops();

// A change of a text's content or parameters is bracketed: the first begin hides the caret and
// marks the present area; the last end lays the text out and marks the new area.
void Begin_Text_Change(a_om_rec& om);
void End_Text_Change(int32_t omx, a_om_rec& om);

} // namespace tamrin::content
