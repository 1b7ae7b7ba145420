#pragma once
// Typing in the layout list: the letters typed in quick succession gather into a search text,
// and the list selects the first layout whose shown name begins with it (letter case ignored),
// or, when no name begins with it, the first whose name contains it.

#include <cstdint>
#include <string>
#include <string_view>

#include "layouts/chooser_lists.h"

namespace tamrin::layouts {

// Ticks (of 16 ms) after which a typed character starts a new search text instead of extending it.
constexpr int32_t SEARCH_PAUSE_TICKS = 60;

struct a_list_search {
    std::u16string typed;   // the search text so far, at most MAX_LAYOUT_NAME code units
    int32_t last_tick = -1; // when the last character came
};

// The 1-based item of list whose text begins with (else contains) typed, letter case ignored
// for ASCII and Latin-1 letters; 0 when none does or typed is empty.
int32_t Chooser_Find_Text(const a_chooser_list& list, std::u16string_view typed);

// Adds character c typed at tick `now` to the search (a pause of SEARCH_PAUSE_TICKS or more
// starts afresh) and answers the item it finds, 0 when none. Control characters are not
// search text: they answer 0 and leave the search as it was.
int32_t Chooser_Type(a_list_search& search, const a_chooser_list& list, char16_t c, int32_t now);

} // namespace tamrin::layouts
