#pragma once
// Reads a built art file back with the program's own reader: the file must open, every key must
// be found with exactly the bytes that were stored, and every picture must pass the header
// checks and expand completely.

#include "tools/art_generator/art_file_writer.h"

#include <string>
#include <vector>

namespace tamrin::tools::art_generator {

// One message per problem; empty when the file is sound.
std::vector<std::string> Verify_Art_File(const Bytes& file, const ArtFileWriter& expected);

} // namespace tamrin::tools::art_generator
