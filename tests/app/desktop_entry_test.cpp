#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

} // namespace

TEST(Desktop_Entry, program_path_is_quoted_and_types_registered) {
    // catches: an unquoted program path in the launch command (a folder with blanks would let
    // the desktop run another program), or a file type that is not registered
    const std::string entry = Read(std::string(TAMRIN_BINARY_DIR) + "/app/tamrin.desktop");
    const size_t exec = entry.find("\nExec=\"/");
    ASSERT_NE(exec, std::string::npos) << entry;
    const std::string line = entry.substr(exec + 1, entry.find('\n', exec + 1) - exec - 1);
    ASSERT_GT(line.size(), 11u);
    EXPECT_EQ(line.substr(line.size() - 11), "/tamrin\" %f") << line;
    EXPECT_NE(entry.find("MimeType=application/x-tamrin-project;"), std::string::npos);

    const std::string art = Read(std::string(TAMRIN_BINARY_DIR) + "/app/tamrin-art.desktop");
    EXPECT_NE(art.find("/tamrin\"\n"), std::string::npos) << art; // launch: the program alone

    const std::string mime = Read(std::string(TAMRIN_SOURCE_DIR) + "/app/desktop/tamrin-mime.xml");
    EXPECT_NE(mime.find("pattern=\"*.CD4\""), std::string::npos);
    EXPECT_NE(mime.find("pattern=\"*.ART4\""), std::string::npos);
}
