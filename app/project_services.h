#pragma once
// The services the project file reader and writer use in the program and in tamrin-cli: the
// font list, the art database's canvases and the print media of disc printers; the program
// adds its numbered messages.

#include <string>

#include "project/project_bind.h"

namespace tamrin::app {

// quiet: no messages (tamrin-cli says why itself).
project::a_project_services App_Project_Services(bool quiet);

// Opens path as the open project with the program's services: true when it was read; otherwise
// message 10 (unless quiet) and the open project stays. why says what was wrong; defects, when
// given, receives every defect found (a missing font is not serious).
bool Open_Project_File(const std::string& path, bool quiet, std::string& why,
                       project::a_defect_set* defects = nullptr);

} // namespace tamrin::app
