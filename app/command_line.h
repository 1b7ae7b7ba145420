#pragma once
// The program's command line. argv arrives split into tokens; a token is an option only when it
// is exactly one of the options below (any case), so absolute paths are file names.
//   /P FILE                     print a project and end (/P alone starts normally)
//   /IF FILE /OF FILE /CX n /CY n /DO n /DI n /DS n /S0 TEXT .. /S9 TEXT
//                               batch print of the /IF project; the program ends afterwards
//   FILE                        open a project and run on with it
// Every value is checked: numbers are signed 16-bit, texts at most 255 bytes, file names at
// most SHELL_MAX_PATH bytes, and an option's value must be present.

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::app {

constexpr size_t SHELL_MAX_TEXT = 255;
constexpr size_t SHELL_MAX_PATH = 4095;

enum a_override_parm : uint8_t { IF_PARM, OF_PARM, CX_PARM, CY_PARM, DO_PARM, DI_PARM, DS_PARM, SN_PARM };

// The batch-print request of the command line (one global instance, `overrides`).
struct a_override_spec {
    uint8_t flags = 0; // bit n: a_override_parm n was given
    std::string if_file;
    std::string of_file;
    int16_t cx = 0, cy = 0;
    int16_t do_ = 0, di = 0, ds = 0; // the values of /DO, /DI, /DS
    std::string s[10];
};

enum a_shell_action : uint8_t {
    SHELL_NONE,        // start normally
    SHELL_OPEN,        // open `file` and run on
    SHELL_PRINT,       // print `file` (/P) and end
    SHELL_BATCH_PRINT, // print overrides.if_file and end
    SHELL_BATCH_FAILED // a bad batch line: nothing is printed, the program ends
};

// A plain message box: its text and its title (the offending token or the whole line).
struct a_shell_message {
    std::string text;
    std::string title;
};

struct a_shell_request {
    a_shell_action action = SHELL_NONE;
    std::string file;
    a_override_spec overrides;
    std::vector<a_shell_message> messages; // shown before acting, in order
};

inline constexpr const char* SHELL_NOT_SLASH = "Parameter doesn't begin with /";
inline constexpr const char* SHELL_NOT_NUMERIC = "Parameter not numeric";
inline constexpr const char* SHELL_BAD_PARAMETER = "Bad parameter in command line";
inline constexpr const char* SHELL_MISSING_INPUT = "Missing input file spec";

// Reads the tokens of a command line (without the program name). Pure: nothing is opened.
a_shell_request Parse_Command_Line(const std::vector<std::string>& tokens);

// True when the request ends the program without showing its window.
bool Shell_Request_Ends(const a_shell_request& req);

// The last batch request read at start-up (cleared at start).
extern a_override_spec overrides;

} // namespace tamrin::app
