/*
 * Keeps the two recent lists of a preferences record up to date. Recent_Add_Path picks a project
 * entry by scoring every entry. RecentLay_Add picks a layout entry by its label, else a free
 * entry, else the lowest count. Date_Now supplies the local time that both store.
 */
#include "prefs/recent.h"

#include <ctime>
#include <filesystem>

#include "platform/utf16.h"

namespace tamrin::prefs {

namespace {

// The name after the last separator; the stored paths of other systems use "\" or ":".
std::string File_Name(const std::string& path) {
    // Any of "/", "\" and ":" ends a folder name, so "a/b.x" and "c:b.x" both have the name "b.x".
    const size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace

bool Recent_Add_Path(a_pref_rec& rec, const std::string& path, const a_date_time& now) {
    if (path.empty() || path.size() >= RECENT_PATH_BYTES || !platform::Is_Valid_Utf8(path)) return false;
    const std::string name = File_Name(path);
    // The highest score wins: 1000 for the same file name, 100 for a free entry, and 50 for a date
    // older than the entry chosen so far. Because the test is ">=", the later entry wins a tie.
    // The year-3000 start gives the first entry its 50, and a name match, at 1000 or more, always
    // beats a free entry, at 150 at most.
    int best = 0, best_score = -1;
    a_date_time oldest{3000, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < NRECENT; ++i) {
        const a_recent_doc& d = rec.recent[i];
        int score = 0;
        if (!d.path.empty() && File_Name(d.path) == name) score += 1000;
        if (d.path.empty()) score += 100;
        if (d.time < oldest) score += 50;
        if (score >= best_score) {
            best_score = score;
            best = i;
            oldest = d.time;
        }
    }
    rec.recent[best].path = path;
    rec.recent[best].time = now;
    return true;
}

void RecentLay_Add(a_pref_rec& rec, const std::array<uint8_t, LAYOUT_LABEL_BYTES>& label,
                   const a_date_time& now) {
    int found = -1, free_entry = -1, least = 0;
    for (int i = 0; i < NRECENTLAY; ++i) {
        const a_layout_usage& u = rec.recentlay[i];
        if (u.count != 0 && u.label == label && found < 0) found = i;
        if (u.count == 0 && free_entry < 0) free_entry = i;
        // The comparison is strict, so least ends as the first entry with the lowest count.
        if (u.count < rec.recentlay[least].count) least = i;
    }
    const int x = found >= 0 ? found : free_entry >= 0 ? free_entry : least;
    a_layout_usage& u = rec.recentlay[x];
    if (found < 0) u.count = 0;
    u.when = now;
    u.label = label;
    // An entry taken over was reset to 0, so it becomes 2. An existing entry goes up by one, for
    // example from 5 to 6.
    u.count = u.count + 1 == 1 ? 2 : u.count + 1;
    u.tx = 0;
}

a_date_time Date_Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Months and weekdays are shifted to start at 1, so January is 1 and Sunday is 1. tm_year
    // counts from 1900.
    return {int16_t(local.tm_year + 1900), int16_t(local.tm_mon + 1), int16_t(local.tm_mday),
            int16_t(local.tm_hour),        int16_t(local.tm_min),     int16_t(local.tm_sec),
            int16_t(local.tm_wday + 1)};
}

} // namespace tamrin::prefs
