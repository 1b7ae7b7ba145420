#pragma once
// Pieces that tamrin-cli layouts and tamrin-cli layout both show: catalog fields as text, flag
// sets and sizes in JSON, the English kind names.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/cli/json_writer.h"
#include "platform/types.h"

namespace tamrin::app::cli {

// A fixed-size catalog field up to its first NUL.
std::string Field(const char* s, int cap);
// The identifiers of the flags set in `set`, as a JSON array or as "A,B" text.
void Flag_Names(a_json_writer& w, uint32_t set, std::string_view (*id)(int), int count);
std::string Flag_Text(uint32_t set, std::string_view (*id)(int), int count);
void Paper_Json(a_json_writer& w, a_fpoint p);
// The paper as it lies: "A4", "A4 landscape", "122 x 122 mm".
std::string Paper_Text(const a_fpoint& papersize, uint32_t tflags);
// The English name of a unit kind ("CD / DVD"), from the program's string list.
std::string Kind_Name(int kind);

} // namespace tamrin::app::cli
