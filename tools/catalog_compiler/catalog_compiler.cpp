// catalog_compiler OUTPUT.cpp ROWS.txt...: reads the catalog rows, checks every one, and writes
// the C++ table compiled into the program. Any problem is printed as FILE:LINE: message and
// the exit code is 1 (no output is written then).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/catalog_compiler/catalog_text.h"

int main(int argc, char** argv) {
    using namespace tamrin::tools::catalog_compiler;
    if (argc < 3) {
        std::fprintf(stderr, "usage: catalog_compiler OUTPUT.cpp ROWS.txt...\n");
        return 2;
    }
    std::vector<a_catalog_row> rows;
    std::vector<a_catalog_error> errors;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            errors.push_back({argv[i], 0, "cannot be read"});
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        Parse_Layout_Text(text.str(), argv[i], rows, errors);
    }
    Check_Catalog(rows, errors);
    for (const a_catalog_error& e : errors)
        std::fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
    if (!errors.empty()) return 1;
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << Emit_Catalog_Cpp(rows);
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    std::printf("catalog_compiler: %zu layouts\n", rows.size());
    return 0;
}
