#pragma once
// The program entry on a given host: single running copy, start-up, the loop and the orderly
// end. Answers the process's exit code: 0 after a normal end, 1 after a fatal alert or a print asked on
// the command line that did not print.

#include <string>
#include <vector>

#include "app/main_init.h"
#include "platform/host.h"

namespace tamrin::app {

int Tamrin_Run(platform::a_host& host, const a_init_inputs& in, const std::vector<std::string>& command_line);

// The name under which the running copy can be reached by a second start.
constexpr const char* INSTANCE_NAME = "tamrin";

} // namespace tamrin::app
