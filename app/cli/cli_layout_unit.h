#pragma once
// Finding a layout and one of its units for the commands that work on a unit.

#include <string>

#include "layouts/template.h"

namespace tamrin::app::cli {

// Expands the layout whose sort key, label or shown name is `key` into `t` and checks that it has unit
// `unit`. On failure writes "tamrin-cli COMMAND: …" to standard error and answers false.
bool Cli_Expand_Layout_Unit(const char* command, const std::string& key, int unit, layouts::a_template& t);

} // namespace tamrin::app::cli
