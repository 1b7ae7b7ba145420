#pragma once
// The options of the program's launcher, read before the command line proper:
//   --headless            run on the headless host (no window; boxes go to standard error)
//   --script FILE         with --headless: feed FILE's lines to the program (platform/headless/script.h)
//   --size WxH            with --headless: the main window's size in memory (default 1024x750)
//   --layout KEY          start a new project on the catalog layout of this sort key or label
//   --                    every later token belongs to the command line
// Every other token is handed to the command line (app/command_line.h).

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::app {

struct a_launch_options {
    bool headless = false;
    std::string script;
    std::string layout;
    int16_t width = 1024;
    int16_t height = 750;
    std::vector<std::string> command_line;
};

// Answers false with `error` set for an unknown "--" option or a bad or missing value.
bool Parse_Launch_Options(const std::vector<std::string>& args, a_launch_options& out, std::string& error);

} // namespace tamrin::app
