// controls_compiler OUT.h OUT.cpp CONTROLS.txt ENGLISH.txt: reads the control rows, checks
// each against the others and against the English string lists, and writes the enumerations
// and the row tables compiled into the program. Any problem is printed as FILE:LINE: message
// and the exit code is 1 (nothing is written then).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/controls_compiler/controls_file.h"
#include "tools/strings_compiler/string_file.h"

namespace {

bool Read(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Writes through a temporary file, so that a failed run leaves no half-written output.
bool Write(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tamrin::tools;
    if (argc != 5) {
        std::fprintf(stderr, "usage: controls_compiler OUT.h OUT.cpp CONTROLS.txt ENGLISH.txt\n");
        return 2;
    }
    std::string controls, english;
    if (!Read(argv[3], controls) || !Read(argv[4], english)) {
        std::fprintf(stderr, "controls_compiler: %s or %s cannot be read\n", argv[3], argv[4]);
        return 1;
    }
    std::vector<strings_compiler::a_string_file_error> string_errors;
    const auto strings = strings_compiler::Parse_String_File(argv[4], english, string_errors);
    controls_compiler::a_string_lookup lookup;
    for (const auto& e : strings.entries)
        lookup[{e.list, e.index}] = e.text;

    std::vector<controls_compiler::a_controls_error> errors;
    const auto rows = controls_compiler::Parse_Controls(controls, errors);
    controls_compiler::Check_Controls(rows, lookup, errors);
    for (const auto& e : string_errors)
        std::fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
    for (const auto& e : errors)
        std::fprintf(stderr, "%s:%d: %s\n", argv[3], e.line, e.message.c_str());
    if (!errors.empty() || !string_errors.empty()) return 1;
    if (!Write(argv[1], controls_compiler::Emit_Controls_Header(rows)) ||
        !Write(argv[2], controls_compiler::Emit_Controls_Table(rows))) {
        std::fprintf(stderr, "controls_compiler: the output cannot be written\n");
        return 1;
    }
    return 0;
}
