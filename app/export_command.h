#pragma once
// File's export of the current unit as an image file of a chosen format.

#include <string>

#include "imaging/image_file.h"

namespace tamrin::app {

// The name the save dialog proposes: the project's file name with its suffix replaced by the
// format's (Party.CD4 as JPEG: Party.JPEG).
std::string Export_Proposed_Name(const std::string& project_name, imaging::a_file_format format);

// Asks where to save, then writes the current unit's print picture there (a temporary file
// renamed over the target, so a failed export leaves an older file as it was).
void Export_Project(imaging::a_file_format format);

} // namespace tamrin::app
