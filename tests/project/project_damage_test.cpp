// Damaged project files: every count, size and kind checked before it is used, the defect
// named, message 10 shown and the open project left as it was.
#include "project/project_fixture.h"

#include <cstring>
#include <fstream>
#include <functional>

#include "platform/byte_order.h"
#include "project/project_read.h"

using namespace tamrin::platform;
using namespace tamrin::content;
using namespace tamrin::document;

namespace tamrin::project {

namespace {

// The offset of the body of chunk (type, id) in a project file's bytes; 0 when absent.
size_t Body(const std::vector<uint8_t>& b, const char* type, int32_t id) {
    size_t pos = 4;
    while (pos + 12 <= b.size()) {
        const auto cid = int32_t(b[pos + 4] << 24 | b[pos + 5] << 16 | b[pos + 6] << 8 | b[pos + 7]);
        const auto len = size_t(b[pos + 8] << 24 | b[pos + 9] << 16 | b[pos + 10] << 8 | b[pos + 11]);
        if (std::memcmp(&b[pos], type, 4) == 0 && cid == id) return pos + 12;
        pos += 12 + len;
    }
    return 0;
}

void Put_Float(uint8_t* p, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    Put_U32BE(p, u);
}

// Offsets inside an object table whose entries are the paint layer, a symbol and a text: the
// text record starts after the table's 6 bytes, the paint entry's 2, the symbol's 2 + 96, the pasted photo's
// 2 + 88 and the text entry's 2.
constexpr size_t TEXT_RECORD = 6 + 2 + (2 + 96) + (2 + 88) + 2;
constexpr size_t TEXT_COUNT = TEXT_RECORD + 96;

struct a_damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    a_defect defect;
};

} // namespace

TEST_F(Project_Test, damaged_files_are_refused_and_the_open_project_stays) {
    // catches: a count, size or kind from a file used before it is checked (overflowing the
    // unit, font, object or character tables, misreading everything after an unknown object,
    // sizing the paint layer from the file), a damaged read replacing the open project
    New_Project();
    Fill_Unit(1, Make_Pixel32(5, 6, 7));
    const std::vector<uint8_t> good = Encode();
    ASSERT_EQ(Get_U16BE(&good[Body(good, "OBJT", 1) + TEXT_RECORD]), 3000) << "the table's layout changed";
    const a_damage rows[] = {
        {"signature", [](auto& b) { b[0] = 0; }, DEFECT_FILE_SIGNATURE},
        {"preamble version 7", [](auto& b) { b[3] = 7; }, DEFECT_FILE_VERSION},
        {"three bytes", [](auto& b) { b.resize(3); }, DEFECT_FILE_VERSION},
        {"the preamble alone", [](auto& b) { b.resize(4); }, DEFECT_TMPL_MISSING},
        {"no units", [](auto& b) { Put_U32BE(&b[Body(b, "TMPL", 1) + 52], 0); }, DEFECT_BAD_COUNT},
        {"251 units", [](auto& b) { Put_U32BE(&b[Body(b, "TMPL", 1) + 52], 251); }, DEFECT_BAD_COUNT},
        {"units beyond the chunk", [](auto& b) { Put_U32BE(&b[Body(b, "TMPL", 1) + 52], 4); },
         DEFECT_BAD_COUNT},
        {"paper 49.9 mm", [](auto& b) { Put_Float(&b[Body(b, "TMPL", 1) + 44], 49.9f); },
         DEFECT_TMPL_VERSION},
        {"paper 1000.1 mm", [](auto& b) { Put_Float(&b[Body(b, "TMPL", 1) + 48], 1000.1f); },
         DEFECT_TMPL_VERSION},
        {"unknown unit kind", [](auto& b) { b[Body(b, "TMPL", 1) + 56] = 200; }, DEFECT_BAD_COUNT},
        {"401 fonts", [](auto& b) { Put_U32BE(&b[Body(b, "FONT", 1) + 2], 401); }, DEFECT_BAD_COUNT},
        {"fonts beyond the chunk", [](auto& b) { Put_U32BE(&b[Body(b, "FONT", 1) + 2], 3); },
         DEFECT_BAD_COUNT},
        {"font table version 2", [](auto& b) { b[Body(b, "FONT", 1) + 1] = 2; }, DEFECT_FONTTABLE_VERSION},
        {"unit header version 4", [](auto& b) { b[Body(b, "UNIT", 1) + 1] = 4; }, DEFECT_UHDR_VERSION},
        {"unit grid not the template's", [](auto& b) { b[Body(b, "UNIT", 1) + 7] += 1; }, DEFECT_BAD_COUNT},
        {"unit check word", [](auto& b) { b[Body(b, "UNIT", 1) + 58] ^= 1; }, DEFECT_CHECKSUM},
        {"no unit header", [](auto& b) { std::memcpy(&b[Body(b, "UNIT", 3) - 12], "UNIX", 4); },
         DEFECT_UHDR_MISSING},
        {"no object table", [](auto& b) { std::memcpy(&b[Body(b, "OBJT", 1) - 12], "OBJX", 4); },
         DEFECT_OBJTABLE_MISSING},
        {"object table version 3", [](auto& b) { b[Body(b, "OBJT", 1) + 1] = 3; }, DEFECT_OBJTABLE_VERSION},
        {"401 objects", [](auto& b) { Put_U32BE(&b[Body(b, "OBJT", 1) + 2], 401); }, DEFECT_BAD_COUNT},
        {"-1 objects", [](auto& b) { Put_U32BE(&b[Body(b, "OBJT", 1) + 2], 0xFFFFFFFFu); }, DEFECT_BAD_COUNT},
        {"unknown object kind", [](auto& b) { b[Body(b, "OBJT", 1) + 7] = 9; }, DEFECT_BAD_COUNT},
        {"photo check word", [](auto& b) { b[Body(b, "OBJT", 1) + 10 + 2 + 11 + 38 + 7 + 12 + 8] ^= 1; },
         DEFECT_CHECKSUM},
        {"4001 characters", [](auto& b) { Put_U32BE(&b[Body(b, "OBJT", 1) + TEXT_COUNT], 4001); },
         DEFECT_CHECKSUM},
        {"-5 characters", [](auto& b) { Put_U32BE(&b[Body(b, "OBJT", 1) + TEXT_COUNT], 0xFFFFFFFBu); },
         DEFECT_CHECKSUM},
        {"paint layer larger than the unit", [](auto& b) { b[Body(b, "PAI1", 1) + 9] += 40; },
         DEFECT_BAD_COUNT},
        {"paint mask larger than the unit", [](auto& b) { b[Body(b, "MSK1", 1) + 11] += 40; },
         DEFECT_BAD_COUNT},
    };
    const std::string open_path = Save("open.CD4");
    const int32_t open_objects = Table(1).nlist;
    for (const a_damage& r : rows) {
        std::vector<uint8_t> b = good;
        r.damage(b);
        const std::string path = (dir / "damaged.CD4").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        messages.clear();
        a_defect_set defects = 0;
        EXPECT_FALSE(Open(path, &defects)) << r.name;
        EXPECT_TRUE(Has_Defect(defects, r.defect)) << r.name << ": " << Defect_Names(defects);
        EXPECT_EQ(messages, std::vector<int16_t>{MSG_READ_FAILED}) << r.name;
        EXPECT_EQ(g_doc.doc_path, open_path) << r.name;
        EXPECT_EQ(Table(1).nlist, open_objects) << r.name;
    }
}

TEST_F(Project_Test, every_cut_of_a_file_is_refused_or_read_whole) {
    // catches: a read that runs past the end of a cut file, or accepts a file missing its units
    New_Project();
    Fill_Unit(1, Make_Pixel32(5, 6, 7));
    std::vector<uint8_t> good = Encode();
    const size_t units = Body(good, "UNIT", 1);
    for (size_t n = 0; n < good.size(); n += 97) {
        std::vector<uint8_t> b(good.begin(), good.begin() + std::ptrdiff_t(n));
        a_doc_owner doc;
        a_project_tables t;
        const a_defect_set d = Project_Decode(b, doc, t);
        if (n < units) {
            EXPECT_FALSE(No_Serious_Defects(d)) << n;
        }
    }
}

TEST_F(Project_Test, the_preview_is_read_only_when_it_is_small) {
    // catches: a preview probe (run on any file under the open dialog) that makes whatever size
    // a file claims
    New_Project();
    std::vector<uint8_t> b = Encode();
    a_gworld_ptr preview;
    ASSERT_TRUE(Is_KORA_Bytes(b));
    ASSERT_TRUE(Scan_KORA_Preview(b, preview));
    EXPECT_EQ(Rect_Width(Get_GWorld_Bounds(preview.get())), PREVIEW_WIDTH);
    const size_t prev = Body(b, "PREV", 1);
    Put_U16BE(&b[prev + 8], 30000);  // bounds bottom
    Put_U16BE(&b[prev + 10], 30000); // bounds right
    EXPECT_FALSE(Scan_KORA_Preview(b, preview));
    EXPECT_EQ(preview, nullptr);
}

} // namespace tamrin::project
