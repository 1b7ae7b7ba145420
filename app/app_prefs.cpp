#include "app/app_prefs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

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

// The menu options the interface reads and where the file keeps them.
const std::pair<bool a_pref_options::*, bool a_pref_rec::*> OPTION_FIELDS[] = {
    {&a_pref_options::sound_option, &a_pref_rec::sound_option},
    {&a_pref_options::history_option, &a_pref_rec::history_option},
    {&a_pref_options::status_option, &a_pref_rec::status_option},
    {&a_pref_options::cutlines_option, &a_pref_rec::cutlines_option},
    {&a_pref_options::ruler_option, &a_pref_rec::ruler_option},
    {&a_pref_options::allframes_option, &a_pref_rec::showframes_option},
    {&a_pref_options::embed_option, &a_pref_rec::embed_option},
};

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
    for (const auto& [in_gs, in_file] : OPTION_FIELDS)
        gs.pref.*in_gs = g_prefs.*in_file;
}

void App_Prefs_Save() {
    for (const auto& [in_gs, in_file] : OPTION_FIELDS)
        g_prefs.*in_file = gs.pref.*in_gs;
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
