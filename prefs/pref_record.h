#pragma once
// The user's preferences as the program holds them for a run: the window's place, the
// language, the menu options, the print media of every direct-print kind, the recently used
// projects and layouts and a few colours. The preferences file stores this record byte for
// byte (pref_file.h).

#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"
#include "print/media.h"

namespace tamrin::prefs {

inline constexpr uint16_t PREF_VERSION = 28;
inline constexpr int NRECENT = 21;            // recent projects
inline constexpr int NRECENTLAY = 20;         // layout usage entries
inline constexpr int RECENT_PATH_BYTES = 256; // the stored path with its terminating zero
inline constexpr int LAYOUT_LABEL_BYTES = 32; // a catalog label, not terminated when full
inline constexpr int BASE_FONT_UNITS = 128;   // the base font's name with its terminating zero
inline constexpr int NUSER_COLORS = 7;
inline constexpr int16_t NLANGUAGES_KNOWN = 20; // language numbers 0..19; 0 is English

// Local time, as the file keeps it.
struct a_date_time {
    int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, day_of_week = 0;
    auto operator<=>(const a_date_time&) const = default;
};

// A recent project: its full path (UTF-8); empty: a free entry.
struct a_recent_doc {
    std::string path;
    a_date_time time;
};

// How often and when a layout was chosen; count 0: a free entry.
struct a_layout_usage {
    uint32_t count = 0;
    a_date_time when;
    std::array<uint8_t, LAYOUT_LABEL_BYTES> label{};
    uint32_t tx = 0; // the layout's number in the catalog, refreshed from the label
};

struct a_pref_rec {
    uint16_t version = PREF_VERSION;
    int16_t language_offset = 0;
    print::a_print_media_set media{};
    int16_t last_agex = 0;
    Rect tot_window{};
    bool print_autopos = false;
    bool sound_option = true;
    bool sound2_option = false;
    bool scroll_option = true;
    bool echo_option = false;
    bool history_option = false;
    bool status_option = false;
    bool cutlines_option = true;
    bool showframes_option = true;
    bool tinycurs_option = false;
    bool exportb_option = false;
    bool embed_option = true;
    bool ruler_option = false;
    std::array<uint8_t, 64> addon_folder{}; // carried as it was read
    std::u16string base_font;
    int16_t base_fontx = 0;
    a_recent_doc recent[NRECENT];
    a_layout_usage recentlay[NRECENTLAY];
    uint8_t colors[NUSER_COLORS][3] = {{255, 0, 0},    {255, 155, 194}, {0, 0, 255},    {155, 196, 254},
                                       {116, 77, 113}, {213, 174, 180}, {127, 213, 196}};
    // Colours in the file's byte order: blue, green, red, unused.
    std::array<uint8_t, 4> ruler_color{0, 0, 0, 0};
    std::array<uint8_t, 4> gridlines_color{220, 30, 30, 0};
    std::array<uint8_t, 4> cutlines_color{0, 0, 255, 0};
    int16_t gridlines_dash = 0;
};

// A fresh record: the defaults above, language, and the media named in that language.
a_pref_rec Prefs_Defaults(int16_t language, const print::a_media_names& names);

} // namespace tamrin::prefs
