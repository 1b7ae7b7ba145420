// Opening files that come from outside: what is accepted, what is refused and why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/input_file.h"

using namespace tamrin::platform;
namespace fs = std::filesystem;

TEST(Input_File, only_regular_files_of_bounded_size_open) {
    // catches: a FIFO blocking the open (no writer ever comes), a device or folder read as a file,
    // a file over the limit read whole, a missing file reported like an unreadable one
    const fs::path dir = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "input-file";
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::ofstream(dir / "ten.txt") << "0123456789";
    struct a_case {
        std::string path;
        uint64_t limit;
        a_input_file_result result;
        const char* problem;
    };
    const a_case cases[] = {
        {(dir / "ten.txt").string(), 10, INPUT_OK, ""},
        {(dir / "ten.txt").string(), 9, INPUT_TOO_LARGE, "is larger than 9 bytes"},
        {(dir / "missing").string(), 10, INPUT_NOT_FOUND, "does not exist"},
        {(dir / "missing" / "deeper").string(), 10, INPUT_NOT_FOUND, "does not exist"},
        {(dir / "folder").string(), 10, INPUT_FOLDER, "is a folder, not a file"},
        {(dir / "fifo").string(), 10, INPUT_NOT_REGULAR, "is not a regular file (a pipe, socket or device)"},
        {"/dev/zero", uint64_t(1) << 30, INPUT_NOT_REGULAR,
         "is not a regular file (a pipe, socket or device)"},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = "left over";
        int sys_error = -1;
        const a_input_file_result r = Read_Input_File(c.path, c.limit, bytes, &sys_error);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(bytes, r == INPUT_OK ? "0123456789" : "");
        EXPECT_EQ(Input_File_Problem(r, sys_error, c.limit), c.problem);
    }
    EXPECT_EQ(Input_File_Problem(INPUT_TOO_LARGE, 0, uint64_t(16) << 20), "is larger than 16 MB");
    EXPECT_EQ(Input_File_Problem(INPUT_UNREADABLE, EACCES, 10), "cannot be read (Permission denied)");
}
