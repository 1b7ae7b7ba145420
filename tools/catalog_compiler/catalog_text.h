#pragma once
// Reading, checking and compiling the catalog rows kept as layout text (see
// docs/formats/layout-text.md). Every problem is returned with its file and line; nothing is
// printed here, the caller decides.

#include <string>
#include <string_view>
#include <vector>

#include "layouts/record/catalog_record.h"

namespace tamrin::tools::catalog_compiler {

struct a_catalog_error {
    std::string file;
    int line;
    std::string message;
};

struct a_catalog_row {
    layouts::a_ctemplate rec;
    std::string file;
    int line; // the line of the row's opening brace
};

// Reads every row of one layout text. Rows that do not parse are reported and left out; after
// a syntax error reading resumes at the next row that starts on a line of its own.
void Parse_Layout_Text(std::string_view text, const std::string& file, std::vector<a_catalog_row>& rows,
                       std::vector<a_catalog_error>& errors);

// Checks one row on its own: text fields, counts, sizes, flags, disc-printer trays.
void Check_Catalog_Row(const a_catalog_row& row, std::vector<a_catalog_error>& errors);

// Checks the whole catalog: every row, unique labels and the number of rows.
void Check_Catalog(const std::vector<a_catalog_row>& rows, std::vector<a_catalog_error>& errors);

// The C++ source that defines the catalog table (g_catalog_rows) and NTEMPLATES.
std::string Emit_Catalog_Cpp(const std::vector<a_catalog_row>& rows);

} // namespace tamrin::tools::catalog_compiler
