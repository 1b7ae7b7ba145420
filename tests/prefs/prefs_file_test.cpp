// The preferences file: what is written reads back, damaged fields are repaired, damaged or
// foreign files are refused whole, and the recent lists choose their entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/byte_order.h"
#include "prefs/pref_file.h"
#include "prefs/recent.h"

using namespace tamrin;
using namespace tamrin::prefs;

namespace {

// Field offsets of the file.
constexpr size_t OFF_LANGUAGE = 2, OFF_MEDIA = 4, OFF_AGEX = 2144, OFF_BASE_FONT = 2231, OFF_RECENT = 2489,
                 RECENT_SIZE = 276, OFF_GRID_COLOR = 9390;

a_pref_rec Sample() {
    print::a_media_names names;
    names.names[0] = u"Hub printable";
    names.names[1] = u"Standard";
    names.names[2] = u"Custom";
    a_pref_rec p = Prefs_Defaults(0, names);
    p.language_offset = 3;
    p.media.kinds[1].listx = 2;
    p.media.kinds[1].list[2].nudge = {-12, 7};
    p.last_agex = 2;
    p.tot_window = {40, 30, 800, 1100};
    p.sound_option = false;
    p.embed_option = false;
    p.base_font = u"DejaVu Sans";
    p.recent[0] = {"/home/ann/Discs/Party.CD4", {2026, 12, 14, 22, 5, 0, 2}};
    p.recent[4] = {"/home/ann/Ünïcødé/Mix.CD4", {2026, 11, 1, 9, 0, 0, 1}};
    p.recentlay[3].count = 5;
    p.recentlay[3].label = {'C', 'D', ' ', 'l', 'a', 'b', 'e', 'l'};
    p.colors[2][1] = 77;
    p.gridlines_dash = 3;
    return p;
}

bool Every_Language(int16_t) {
    return true;
}

} // namespace

TEST(Prefs_File, round_trip_keeps_every_field) {
    // catches: a field written at another offset or width than it is read (the file must be
    // exactly 9,400 bytes), or a value lost across a write and a read
    const a_pref_rec p = Sample();
    const std::vector<uint8_t> bytes = Prefs_Encode(p);
    ASSERT_EQ(bytes.size(), PREF_FILE_BYTES);
    EXPECT_EQ(platform::Get_U16LE(&bytes[0]), PREF_VERSION);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[OFF_RECENT + 6])),
              "/home/ann/Discs/Party.CD4");
    EXPECT_EQ(bytes[OFF_GRID_COLOR + 2], 30); // red of the grid lines, in blue-green-red order
    a_pref_rec back;
    ASSERT_TRUE(Prefs_Decode(bytes, Every_Language, back));
    EXPECT_EQ(Prefs_Encode(back), bytes);
    EXPECT_EQ(back.language_offset, 3);
    EXPECT_EQ(back.media.kinds[1].listx, 2);
    EXPECT_EQ(back.media.kinds[1].list[2].nudge.h, 7);
    EXPECT_EQ(back.tot_window.right, 1100);
    EXPECT_FALSE(back.sound_option);
    EXPECT_EQ(back.base_font, u"DejaVu Sans");
    EXPECT_EQ(back.recent[4].path, "/home/ann/Ünïcødé/Mix.CD4");
    EXPECT_EQ(back.recent[4].time.month, 11);
    EXPECT_EQ(back.recentlay[3].count, 5u);
    EXPECT_EQ(back.colors[2][1], 77);
}

TEST(Prefs_File, damaged_fields_are_repaired) {
    // catches: a slot index, language or project-age value from the file used unchecked (an
    // index past its array), a text without its terminating zero read past its field, or a
    // recent path that filled its field kept although it may be cut short
    const std::vector<uint8_t> good = Prefs_Encode(Sample());
    const auto not_offered_5 = [](int16_t l) { return l != 5; };
    const struct {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes; // written at offset
        std::function<void(const a_pref_rec&)> check;
    } cases[] = {
        {"slot index 7",
         OFF_MEDIA + 428,
         {7, 0},
         [](const a_pref_rec& p) { EXPECT_EQ(p.media.kinds[1].listx, 0); }},
        {"language 25", OFF_LANGUAGE, {25, 0}, [](const a_pref_rec& p) { EXPECT_EQ(p.language_offset, 0); }},
        {"language -3",
         OFF_LANGUAGE,
         {0xFD, 0xFF},
         [](const a_pref_rec& p) { EXPECT_EQ(p.language_offset, 0); }},
        {"language not offered",
         OFF_LANGUAGE,
         {5, 0},
         [](const a_pref_rec& p) { EXPECT_EQ(p.language_offset, 0); }},
        {"language offered",
         OFF_LANGUAGE,
         {4, 0},
         [](const a_pref_rec& p) { EXPECT_EQ(p.language_offset, 4); }},
        {"project age 9", OFF_AGEX, {9, 0}, [](const a_pref_rec& p) { EXPECT_EQ(p.last_agex, 0); }},
        {"base font without end", OFF_BASE_FONT, std::vector<uint8_t>(256, 'A'),
         [](const a_pref_rec& p) { EXPECT_EQ(p.base_font, std::u16string(127, u'\u4141')); }},
        {"media name without end", OFF_MEDIA + 2, std::vector<uint8_t>(128, 'B'),
         [](const a_pref_rec& p) {
             EXPECT_EQ(std::u16string(p.media.kinds[0].list[0].label), std::u16string(63, u'\u4242'));
         }},
        {"recent path filling its field", OFF_RECENT + 6, std::vector<uint8_t>(256, 'x'),
         [](const a_pref_rec& p) {
             EXPECT_EQ(p.recent[0].path, "");
             EXPECT_EQ(p.recent[4].path, "/home/ann/Ünïcødé/Mix.CD4");
         }},
        {"recent path not UTF-8",
         OFF_RECENT + 4 * RECENT_SIZE + 6 + 10,
         {0xC3, 0x28},
         [](const a_pref_rec& p) { EXPECT_EQ(p.recent[4].path, ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + std::ptrdiff_t(c.offset));
        a_pref_rec p;
        ASSERT_TRUE(Prefs_Decode(bytes, not_offered_5, p));
        c.check(p);
    }
}

TEST(Prefs_File, short_long_or_foreign_files_give_defaults) {
    // catches: a file one byte short, longer, or of another version read as if it were a
    // record of this one
    const std::vector<uint8_t> good = Prefs_Encode(Sample());
    std::vector<uint8_t> shorter(good.begin(), good.end() - 1), longer = good, older = good;
    longer.push_back(0);
    older[0] = 27;
    for (const auto* bytes : {&shorter, &longer, &older}) {
        a_pref_rec p;
        p.last_agex = 1;
        EXPECT_FALSE(Prefs_Decode(*bytes, Every_Language, p));
        EXPECT_EQ(p.last_agex, 1) << "the record is left as it was";
    }
}

TEST(Prefs_File, written_atomically_in_the_xdg_folder_and_read_back) {
    // catches: the file put outside the user's configuration folder, a folder that does not
    // exist yet not made, or a write that leaves a temporary file behind
    const std::filesystem::path dir = std::filesystem::path(TAMRIN_BINARY_DIR) / "test-tmp" / "prefs-xdg";
    std::filesystem::remove_all(dir);
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    const std::string path = Prefs_Path();
    EXPECT_EQ(path, (dir / "Tamrin" / "Tamrin 4 Prefs.ini").string());
    ASSERT_TRUE(Prefs_Write(path, Sample()));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "Tamrin"))
        ++files;
    EXPECT_EQ(files, 1u);
    a_pref_rec p;
    ASSERT_TRUE(Prefs_Read(path, Every_Language, p));
    EXPECT_EQ(p.recent[0].path, "/home/ann/Discs/Party.CD4");
    EXPECT_FALSE(Prefs_Read((dir / "missing.ini").string(), Every_Language, p));
}

TEST(Prefs_Recent, projects_take_the_right_entry) {
    // catches: a second copy of a file name added instead of replacing its entry, a full list
    // not replacing the oldest entry, or a path too long for its field stored cut short
    a_pref_rec p;
    const a_date_time t1{2026, 1, 1, 0, 0, 0, 5}, t2{2026, 2, 1, 0, 0, 0, 1}, t3{2026, 3, 1, 0, 0, 0, 1};
    ASSERT_TRUE(Recent_Add_Path(p, "/a/Party.CD4", t1));
    ASSERT_TRUE(Recent_Add_Path(p, "/a/Other.CD4", t2));
    ASSERT_TRUE(Recent_Add_Path(p, "/b/Party.CD4", t3));
    EXPECT_EQ(p.recent[0].path, "/b/Party.CD4") << "same name, other folder: its entry";
    EXPECT_EQ(p.recent[1].path, "/a/Other.CD4");
    EXPECT_EQ(p.recent[2].path, "");

    a_pref_rec full;
    for (int i = 0; i < NRECENT; ++i)
        full.recent[i] = {"/p/" + std::to_string(i) + ".CD4",
                          {2026, 5, int16_t(i == 7 ? 1 : 20), 0, 0, 0, 1}};
    ASSERT_TRUE(Recent_Add_Path(full, "/p/new.CD4", t3));
    EXPECT_EQ(full.recent[7].path, "/p/new.CD4") << "the entry used longest ago";

    EXPECT_FALSE(Recent_Add_Path(p, "/" + std::string(RECENT_PATH_BYTES, 'x') + ".CD4", t3));
    EXPECT_FALSE(Recent_Add_Path(p, "/bad\xC3(.CD4", t3));
    EXPECT_EQ(p.recent[2].path, "");
}

TEST(Prefs_Recent, layouts_count_their_choices) {
    // catches: a first choice not starting at 2, a second one adding an entry instead of counting,
    // or a full list not reusing its least used entry
    a_pref_rec p;
    const std::array<uint8_t, LAYOUT_LABEL_BYTES> disc{'D', 'i', 's', 'c'}, sleeve{'S', 'l', 'v'};
    const a_date_time now{2026, 12, 14, 0, 0, 0, 2};
    RecentLay_Add(p, disc, now);
    EXPECT_EQ(p.recentlay[0].count, 2u);
    RecentLay_Add(p, disc, now);
    EXPECT_EQ(p.recentlay[0].count, 3u);
    EXPECT_EQ(p.recentlay[1].count, 0u);
    for (int i = 0; i < NRECENTLAY; ++i)
        p.recentlay[i].count = i == 6 ? 4 : 9;
    RecentLay_Add(p, sleeve, now);
    EXPECT_EQ(p.recentlay[6].label, sleeve);
    EXPECT_EQ(p.recentlay[6].count, 2u);
}
