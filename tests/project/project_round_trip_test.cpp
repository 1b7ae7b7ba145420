// Project files written, read and written again; photo ids and fonts across a read; linked
// photos found again; saving all or nothing.
#include "project/project_fixture.h"

#include <sys/stat.h>

#include <fstream>

#include "project/project_photos.h"

using namespace tamrin::platform;
using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::effects;

namespace tamrin::project {

namespace {

bool Same_Rgb(a_win_pixel32 a, a_win_pixel32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

TEST_F(Project_Test, every_record_reads_back_to_the_same_bytes) {
    // catches: a field written in another order or width than it is read, a record kind left
    // out of the writer or the reader, a picture or paint layer lost across a save
    New_Project();
    // Photos are made in the order a read meets them, so that their ids come out the same.
    const std::string embedded = Write_Png("embedded.png", Make_Pixel32(0, 150, 0));
    const std::string linked = Write_Png("linked.png", Make_Pixel32(150, 150, 0));
    Fill_Unit(1, Make_Pixel32(200, 10, 10));
    ASSERT_NE(Add_File_Photo(1, embedded, true, MakePoint(100, 20)), 0);
    Fill_Unit(3, Make_Pixel32(10, 10, 200));
    ASSERT_NE(Add_File_Photo(3, linked, false, MakePoint(30, 30)), 0);
    const std::vector<uint8_t> first = Encode();
    const std::string path = Save("all.CD4");
    std::filesystem::remove(embedded); // the embedded copy must be the one that is read
    Cache_Reset();                     // a fresh run: photo ids start again
    ASSERT_TRUE(Open(path));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Encode(), first);
    EXPECT_TRUE(g_doc.unit(2).clonef);
    ASSERT_TRUE(g_doc.unit(1).paintinuse);
    EXPECT_EQ(PixMap_Row(g_doc.unit(1).layers[PAINT1_LAYER].mask->pix, 12)[9], 109); // painting kept
    EXPECT_EQ(PixMap_Row(g_doc.unit(1).layers[PAINT1_LAYER].mask->pix, 6)[9], 0);
    a_win_pixel32 c{};
    ASSERT_TRUE(Picture_Colour(1, Find_Source(1, SOURCE_EXTFILE), c)); // embedded: read from the project only
    EXPECT_TRUE(Same_Rgb(c, Make_Pixel32(0, 150, 0)));
    ASSERT_TRUE(Picture_Colour(3, Find_Source(3, SOURCE_EXTFILE), c)); // linked: read from its file
    EXPECT_TRUE(Same_Rgb(c, Make_Pixel32(150, 150, 0)));
}

TEST_F(Project_Test, stored_photo_ids_are_mapped_afresh_on_every_read) {
    // catches: a stored photo id compared with the ids alive in the render cache, which gives a
    // photo the picture of another one met earlier in the same read
    New_Project();
    const int32_t red = Add_Pasted(1, Make_Pixel32(220, 0, 0), MakePoint(20, 20));
    const int32_t blue = Add_Pasted(1, Make_Pixel32(0, 0, 220), MakePoint(60, 20));
    ASSERT_NE(red, 0);
    ASSERT_NE(blue, 0);
    std::swap(Table(1).list[red], Table(1).list[blue]); // the later id is met first
    const std::string path = Save("ids.CD4");
    Cache_Reset();
    ASSERT_TRUE(Open(path));
    a_win_pixel32 c{};
    ASSERT_TRUE(Picture_Colour(1, red, c));
    EXPECT_TRUE(Same_Rgb(c, Make_Pixel32(0, 0, 220)));
    ASSERT_TRUE(Picture_Colour(1, blue, c));
    EXPECT_TRUE(Same_Rgb(c, Make_Pixel32(220, 0, 0)));
    // Read twice in one run: the second read's ids are new ones, the pictures the same.
    ASSERT_TRUE(Open(path));
    ASSERT_TRUE(Picture_Colour(1, red, c));
    EXPECT_TRUE(Same_Rgb(c, Make_Pixel32(0, 0, 220)));
}

TEST_F(Project_Test, text_and_character_fonts_follow_their_names) {
    // catches: a character's own font index kept as the saving machine's number, a missing font
    // not asked about or failing the read
    ASSERT_NE(mono, 0) << "fonts-dejavu-core is not installed";
    New_Project();
    const int32_t tx = Add_Text(1, u"Fonts", MakePoint(40, 40));
    Table(1).at(tx).om->xyl[2].cc_fontx = uint32_t(mono);
    const std::string path = Save("fonts.CD4");
    // Here the fonts are numbered otherwise: DejaVu Sans Mono is where DejaVu Sans was, and
    // DejaVu Sans is not installed at all.
    services.font_index = [this](const std::u16string& name) {
        return name == u"DejaVu Sans Mono" ? uint32_t(sans) : 0u;
    };
    substitute = uint32_t(mono);
    a_defect_set defects = 0;
    ASSERT_TRUE(Open(path, &defects));
    EXPECT_TRUE(Has_Defect(defects, DEFECT_FONT_NOTAVAIL));
    ASSERT_EQ(asked_fonts.size(), 1u);
    EXPECT_EQ(asked_fonts[0], u"DejaVu Sans");
    const a_om_rec& om = *Table(1).at(tx).om;
    EXPECT_EQ(om.fontx, uint32_t(mono));
    EXPECT_EQ(om.xyl[2].cc_fontx, uint32_t(sans));
    EXPECT_EQ(om.xyl[1].cc_fontx, 0u);
}

TEST_F(Project_Test, stored_file_names_are_reduced_to_their_last_part) {
    // catches: a stored name that climbs out of the project's folder, or keeps a folder of
    // another system in front of the name
    const struct {
        const char* stored;
        const char* bare;
    } rows[] = {
        {"C:\\Pictures\\cover.png", "cover.png"},
        {"/home/a/cover.png", "cover.png"},
        {"Disk:Folder:cover.png", "cover.png"},
        {"cover.png", "cover.png"},
        {"..", ""},
        {"photos/..", ""},
        {"C:\\", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Bare_File_Name(r.stored), r.bare) << r.stored;
}

TEST_F(Project_Test, a_moved_linked_photo_is_found_beside_the_project) {
    // catches: a linked photo lost when its folder moved, a path that is not updated, a FIFO or
    // folder of that name read (and the read hanging) instead of being taken as missing
    New_Project();
    std::filesystem::create_directories(dir / "old");
    const std::string pic = Write_Png("old/pic.png", Make_Pixel32(0, 90, 180));
    const int32_t omx = Add_File_Photo(1, pic, false, MakePoint(40, 40));
    ASSERT_NE(omx, 0);
    const std::string path = Save("linked.CD4");
    std::filesystem::rename(pic, dir / "pic.png");
    Cache_Reset();
    ASSERT_TRUE(Open(path));
    a_win_pixel32 c{};
    ASSERT_TRUE(Picture_Colour(1, omx, c));
    EXPECT_TRUE(Same_Rgb(c, Make_Pixel32(0, 90, 180)));
    char now[256];
    PToCStr(Table(1).at(omx).ph->spec.source.path.name, now, sizeof now);
    EXPECT_EQ(std::string(now), (dir / "pic.png").string());

    std::filesystem::remove(dir / "pic.png");
    ASSERT_EQ(mkfifo((dir / "pic.png").c_str(), 0600), 0);
    Cache_Reset();
    ASSERT_TRUE(Open(path));
    EXPECT_FALSE(Picture_Colour(1, omx, c));
    EXPECT_EQ(Table(1).at(omx).ph->spec.source.sid, 0); // shown as missing, in its place
}

TEST_F(Project_Test, a_save_replaces_the_file_only_when_complete) {
    // catches: a failed save that destroys the last good copy or leaves a partial file, a
    // failure reported as success, the recent list given a path that was not saved
    New_Project();
    Fill_Unit(1, Make_Pixel32(1, 2, 3));
    g_doc.doc_changed = true;
    const std::string good = Save("good.CD4");
    EXPECT_EQ(recent, std::vector<std::string>{good});
    EXPECT_FALSE(g_doc.doc_changed);
    EXPECT_FALSE(g_doc.doc_new);
    EXPECT_TRUE(messages.empty());

    // A target that cannot be replaced (a folder of that name) keeps what it was.
    std::filesystem::create_directories(dir / "busy.CD4" / "inside");
    const auto before = std::distance(std::filesystem::directory_iterator(dir), {});
    EXPECT_FALSE(Doc_Write((dir / "busy.CD4").string(), services));
    EXPECT_EQ(messages, std::vector<int16_t>{MSG_SAVE_FAILED});
    EXPECT_EQ(recent.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "busy.CD4" / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), before); // no temporary left
    EXPECT_EQ(g_doc.doc_path, good);
}

} // namespace tamrin::project
