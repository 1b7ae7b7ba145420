#pragma once
// Reader and checker of the control rows of data/controls/controls.txt (format: its README.md),
// shared by the controls compiler and the tests. Knows nothing of the program beyond the text.

#include <map>
#include <string>
#include <vector>

namespace tamrin::tools::controls_compiler {

enum a_row_kind { ROW_SLIDER, ROW_ONESHOT, ROW_TOGGLE, ROW_GRID, ROW_CUSTOM, NROW_KINDS };

// One row: its kind, name, the English text in quotes (empty when none) and its key=value
// fields ("hidden", "caption", "captions" and "shared" are flags with an empty value).
struct a_control_row {
    a_row_kind kind = ROW_SLIDER;
    std::string name;
    std::string text;
    std::map<std::string, std::string> fields;
    int line = 0;
};

struct a_controls_error {
    int line = 0;
    std::string message;
};

// Parses the file's text into rows; a row that cannot be read is reported with its line and
// left out.
std::vector<a_control_row> Parse_Controls(const std::string& text, std::vector<a_controls_error>& errors);

// Entry `index` of a list (English), for the texts the rows quote; absent entries are missing.
using a_string_lookup = std::map<std::pair<int, int>, std::string>;

// Checks every row: known keys for its kind, numbers and ranges, steps, defaults inside the
// range or the cells, names used once, each procedure name used in one role only, the quoted
// text equal to the string entry it names (for sliders, entry n of list 500), every tooltip
// entry of a grid present, artwork for every one-shot with an action.
void Check_Controls(const std::vector<a_control_row>& rows, const a_string_lookup& strings,
                    std::vector<a_controls_error>& errors);

// The procedure names in order of first use, each with its role ("action", "state", "keys",
// "step", "text", "draw", "hit", "exit").
std::vector<std::pair<std::string, std::string>> Control_Procs(const std::vector<a_control_row>& rows);

// The C++ texts: the header of enumerations and the table of rows.
std::string Emit_Controls_Header(const std::vector<a_control_row>& rows);
std::string Emit_Controls_Table(const std::vector<a_control_row>& rows);

} // namespace tamrin::tools::controls_compiler
