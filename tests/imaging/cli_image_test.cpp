// tamrin-cli image: import path in, export path out, one-line errors.

#include "image_test_util.h"
#include "imaging/image_file.h"

#ifdef TAMRIN_CLI

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

struct a_run {
    int code;
    std::string out;
};

// Runs tamrin-cli with the arguments; standard error is folded into the output.
a_run Cli(const std::string& args) {
    a_run r{-1, {}};
    std::string command = std::string(TAMRIN_CLI) + " image " + args + " 2>&1";
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            r.out += buf;
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
}

// The peak resident memory of one tamrin-cli run, in bytes (-1 when it did not end well).
int64_t Peak_Memory(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv = {const_cast<char*>(TAMRIN_CLI), const_cast<char*>("image")};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        execv(TAMRIN_CLI, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    if (pid < 0 || wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return int64_t(use.ru_maxrss) * 1024;
}

} // namespace

using Cli_Image = Image_Test;

TEST_F(Cli_Image, a_huge_declared_picture_costs_about_two_worlds) {
    // catches: several full copies of a picture alive at once (decoded image, converted copy, the
    // world; on export a copy and the encoded file twice): a 233-byte GIF that declares
    // 4,095 x 8,190 pixels must cost at most about twice its 134 MB world
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed blocks in quarantine, so its peak says nothing of the
    // copies alive at one time.
    GTEST_SKIP() << "peak memory is not measured under the address sanitizer";
#endif
    std::vector<uint8_t> gif = {'G',  'I', 'F', '8', '9',  'a',  0xFF, 0x0F, 0xFE, 0x1F,
                                0x80, 0,   0,   0,   0,    0,    0xFF, 0xFF, 0xFF, 0x2C,
                                0,    0,   0,   0,   0xFF, 0x0F, 0xFE, 0x1F, 0,    2};
    for (int block = 0; block < 2; ++block) {
        gif.push_back(100);
        gif.insert(gif.end(), 100, 0x44);
    }
    gif.insert(gif.end(), {0, 0x3B});
    Write_File_Bytes(Scratch("huge.gif"), gif);
    const int64_t base = Peak_Memory({Fixture("opaque.png"), Scratch("small.bmp")});
    const int64_t big = Peak_Memory({Scratch("huge.gif"), Scratch("huge.bmp")});
    ASSERT_GT(base, 0);
    ASSERT_GT(big, 0);
    const int64_t world = int64_t(4095) * 8190 * 4;
    EXPECT_LT(big - base, world * 23 / 10)
        << "peak " << (big >> 20) << " MB over a base of " << (base >> 20) << " MB";
}

TEST_F(Cli_Image, converts_and_reports_size_and_mask) {
    // catches: the command skipping the mask derivation, writing another format than the
    // suffix asks for, or dropping the palette of an 8-bit IFF picture
    a_run gif = Cli(Fixture("palette.gif") + " " + Scratch("p.tif") + " --dpi 150");
    EXPECT_EQ(gif.code, 0);
    EXPECT_EQ(gif.out, "width 5 height 3 mask yes\n");
    std::vector<uint8_t> tif = Read_File_Bytes(Scratch("p.tif"));
    ASSERT_GE(tif.size(), 4u);
    EXPECT_TRUE(tif[0] == 'I' || tif[0] == 'M');

    // A 2 × 1 PBM whose pixels are palette entries 1 (pure green) and 2.
    const std::vector<uint8_t> pbm = {
        'F', 'O', 'R', 'M', 0, 0, 0, 56, 'P', 'B', 'M', ' ',                           //
        'B', 'M', 'H', 'D', 0, 0, 0, 20, 0,   2,   0,   1,   0,   0, 0, 0, 8, 0, 0, 0, //
        0,   0,   1,   1,   0, 0, 0, 0,                                                //
        'C', 'M', 'A', 'P', 0, 0, 0, 9,  0,   0,   0,   0,   255, 0, 9, 8, 7, 0,       //
        'B', 'O', 'D', 'Y', 0, 0, 0, 2,  1,   2};
    Write_File_Bytes(Scratch("in.lbm"), pbm);
    a_run iff = Cli(Scratch("in.lbm") + " " + Scratch("out.png"));
    EXPECT_EQ(iff.code, 0);
    EXPECT_EQ(iff.out, "width 2 height 1 mask no\n");
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_Quicktime(scan, Scratch("out.png")), 0);
    const uint8_t* px = PixMap_Row(scan.body->fore->pix, 0);
    EXPECT_EQ(px[1], 255); // entry 1: green
    EXPECT_EQ(px[4 + 0], 7);
    EXPECT_EQ(px[4 + 2], 9);
    EXPECT_EQ(0, std::memcmp(scan.codec, "PNGf", 4));
    Dispose_Scan(scan);
}

TEST_F(Cli_Image, bad_input_gives_one_line_and_an_exit_code) {
    // catches: a crash or success on an unreadable input, silent acceptance of bad arguments
    Write_File_Bytes(Scratch("junk.jpg"), {1, 2, 3});
    struct a_case {
        std::string args;
        int code;
    };
    const a_case cases[] = {
        {Scratch("junk.jpg") + " " + Scratch("o.bmp"), 1},
        {Scratch("missing.gif") + " " + Scratch("o.bmp"), 1},
        {Fixture("opaque.png") + " " + Scratch("o.gif"), 2},
        {Fixture("opaque.png") + " " + Scratch("o.bmp") + " --dpi x", 2},
        {Fixture("opaque.png"), 2},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.args);
        a_run r = Cli(c.args);
        EXPECT_EQ(r.code, c.code);
        ASSERT_FALSE(r.out.empty());
        EXPECT_EQ(r.out.back(), '\n');
        if (c.code == 1) {
            EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Scratch("o.bmp")));
}

TEST_F(Cli_Image, a_damaged_picture_is_imported_with_a_warning) {
    // catches: a picture cut short converted as if it were whole, without a word to the user
    std::vector<uint8_t> jpeg = Pattern_Jpeg();
    ASSERT_FALSE(jpeg.empty());
    jpeg.resize(jpeg.size() * 3 / 4);
    Write_File_Bytes(Scratch("cut.jpg"), jpeg);
    const a_run r = Cli(Scratch("cut.jpg") + " " + Scratch("cut.png"));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(std::string("cut.jpg: ") + SCAN_DAMAGED_TEXT + " ("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("width 64 height 64 mask no\n"), std::string::npos) << r.out;
}

#endif
