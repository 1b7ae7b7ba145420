#pragma once
// Reader of the per-language string files of data/strings/ (format: docs/formats/strings.md).
// Shared by the strings compiler and the tests; knows nothing of the program.

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::tools::strings_compiler {

struct a_string_file_entry {
    int16_t list = 0;  // base + language
    int16_t index = 0; // from 1
    std::string text;  // UTF-8, at most 255 bytes
    int line = 0;
};

struct a_string_file_error {
    std::string file;
    int line = 0;
    std::string message;
};

struct a_string_file {
    int language = -1;
    std::string language_name;
    std::vector<a_string_file_entry> entries;
};

// Parses one file's text. Every problem is reported with its line; entries with errors are
// left out, so the caller decides whether to go on.
a_string_file Parse_String_File(const std::string& name, const std::string& text,
                                std::vector<a_string_file_error>& errors);

// Checks a set of parsed files together: one file per language, no list number used twice.
void Check_String_Files(const std::vector<a_string_file>& files, const std::vector<std::string>& names,
                        std::vector<a_string_file_error>& errors);

} // namespace tamrin::tools::strings_compiler
