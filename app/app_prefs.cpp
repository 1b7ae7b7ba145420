#include "app/app_prefs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/main_state.h"
#include "prefs/pref_file.h"
#include "prefs/recent.h"
#include "print/print_state.h"
#include "ui/interface_rec.h"
#include "ui/string_list.h"

using namespace tamrin::prefs;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

a_pref_rec g_prefs;
bool read_from_file = false;

void Write() {
    if (!Prefs_Write(Prefs_Path(), g_prefs))
        std::fprintf(stderr, "tamrin: the preferences could not be written to %s\n", Prefs_Path().c_str());
}

} // namespace

print::a_print_media_set App_Prefs_Load(int16_t language, const print::a_media_names& names) {
    g_prefs = Prefs_Defaults(language, names);
    // A missing or damaged file: the defaults.
    read_from_file = Prefs_Read(Prefs_Path(), Str_Language_Offered, g_prefs);
    return g_prefs.media;
}

void App_Prefs_Apply() {
    // Without a file the interface keeps its own defaults for the options (the coordinates
    // shown, frames of the selection only); they are what the first quit writes.
    if (!read_from_file) return;
    a_pref_options& o = gs.pref;
    o.sound_option = g_prefs.sound_option;
    o.history_option = g_prefs.history_option;
    o.status_option = g_prefs.status_option;
    o.cutlines_option = g_prefs.cutlines_option;
    o.ruler_option = g_prefs.ruler_option;
    o.allframes_option = g_prefs.showframes_option;
    o.embed_option = g_prefs.embed_option;
}

void App_Prefs_Save() {
    const a_pref_options& o = gs.pref;
    g_prefs.sound_option = o.sound_option;
    g_prefs.history_option = o.history_option;
    g_prefs.status_option = o.status_option;
    g_prefs.cutlines_option = o.cutlines_option;
    g_prefs.ruler_option = o.ruler_option;
    g_prefs.showframes_option = o.allframes_option;
    g_prefs.embed_option = o.embed_option;
    g_prefs.language_offset = g_main.language_offset;
    g_prefs.media = print::g_print.media;
    Write();
}

void App_Recent_Project(const std::string& path) {
    if (Recent_Add_Path(g_prefs, path, Date_Now())) Write();
}

void App_Recent_Layout(const char* label, size_t length) {
    std::array<uint8_t, LAYOUT_LABEL_BYTES> stored{};
    // The bytes up to the terminator: what follows it in the field is not part of the label.
    const size_t n = std::min<size_t>(strnlen(label, length), LAYOUT_LABEL_BYTES);
    std::copy_n(reinterpret_cast<const uint8_t*>(label), n, stored.begin());
    RecentLay_Add(g_prefs, stored, Date_Now());
    Write();
}

const a_pref_rec& App_Prefs() {
    return g_prefs;
}

} // namespace tamrin::app
