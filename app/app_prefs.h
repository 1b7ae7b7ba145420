#pragma once
// The program's preferences for the run: read from the user's preferences file at start-up,
// written back at quit and whenever a recent list changes.

#include <string>

#include "prefs/pref_record.h"
#include "print/media.h"

namespace tamrin::app {

// Reads the file (or takes the defaults in language, with the media named by names); answers
// the media set the printing starts with.
print::a_print_media_set App_Prefs_Load(int16_t language, const print::a_media_names& names);
// The menu options of the record into the interface (after the interface record is set up).
void App_Prefs_Apply();
// The options, language and media of the run into the record, then the file written.
void App_Prefs_Save();

// A project opened or saved at path joins the recent projects (the file is written); a path
// the list cannot hold is left out.
void App_Recent_Project(const std::string& path);
// A layout chosen for a new project, by its catalog label, counts in the recent layouts.
void App_Recent_Layout(const char* label, size_t length);

const prefs::a_pref_rec& App_Prefs();

} // namespace tamrin::app
