// Fuzzes the layout text reader and the catalog checks with arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/catalog_compiler/catalog_text.h"

using namespace tamrin::tools::catalog_compiler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<a_catalog_row> rows;
    std::vector<a_catalog_error> errors;
    Parse_Layout_Text(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", rows, errors);
    Check_Catalog(rows, errors);
    return 0;
}
