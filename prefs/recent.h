#pragma once
// The two lists of recently used things the preferences carry: projects by path and layouts
// by their catalog label with a usage count.

#include <string>

#include "prefs/pref_record.h"

namespace tamrin::prefs {

// Puts path in the recent projects with time now: into the entry of the same file name (the
// last one), else the first free entry, else the one used longest ago. A path that does not
// fit the stored field (RECENT_PATH_BYTES − 1 bytes) or is not UTF-8 is not added: false.
bool Recent_Add_Path(a_pref_rec& rec, const std::string& path, const a_date_time& now);

// Counts a choice of the layout with this catalog label: its entry, else the first free one,
// else the least used (lowest count, then lowest number) starting again from 0; a new entry
// starts at 2. The catalog number is refreshed later (tx 0).
void RecentLay_Add(a_pref_rec& rec, const std::array<uint8_t, LAYOUT_LABEL_BYTES>& label,
                   const a_date_time& now);

// The local time now.
a_date_time Date_Now();

} // namespace tamrin::prefs
