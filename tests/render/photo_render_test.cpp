// Photos from image files and missing pictures, drawn into unit composites.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/photo_import.h"
#include "content/photo_scale.h"
#include "content/photo_validate.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "render/unit_render.h"
#include "render_fixture.h"

using namespace tamrin::platform;
using namespace tamrin::effects;
using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::layouts;

namespace tamrin::render {

namespace {

std::string Fixture(const char* name) {
    return std::string(TAMRIN_FIXTURES) + "/images/" + name;
}

int g_words = 0;
const a_missing_text_ops k_counting_words{[](const char*) { return 40; },
                                          [](const char*, int32_t, int32_t) { ++g_words; }};

class Photo_Render : public Render_Test {
  protected:
    std::vector<std::string> alerts;
    std::vector<a_oj_history_op> history;
    void SetUp() override {
        Render_Test::SetUp();
        Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        a_oj_hooks h;
        h.alert = [this](const char* text) { alerts.push_back(text); };
        h.history = [this](a_oj_history_op op) { history.push_back(op); };
        Obj_Init(h);
        Obj_Set_Phase(KINDSET_OBJECTS, PHOTO_BLOCK);
        Make_Unit(UNIT_RECT, 100.0f, 100.0f, 0.0f, MakeRect(0, 0, 200, 200));
    }
    void TearDown() override {
        Codec_Shutdown();
        Render_Test::TearDown();
    }
    a_oj_master& M() { return up.content->oj; }
    int32_t Import(const std::string& path, Point c, bool embed = false) {
        a_photo_source src;
        src.path = path;
        src.embed = embed;
        return Photo_New_External(M(), true, src, c, up.paintbounds);
    }
};

} // namespace

TEST_F(Photo_Render, imported_rgba_png_keeps_its_transparent_pixels_transparent) {
    // catches: a fully transparent pixel drawn in its stored colour, the half-transparent one
    // drawn opaque, the picture off its centre or at the wrong size
    const int32_t omx = Import(Fixture("alpha.png"), MakePoint(100, 100));
    ASSERT_NE(omx, 0);
    const a_ph_rec& ph = *M().list[omx].ph;
    EXPECT_EQ(ph.spec.scalingh, 1000); // 4 × 3 fits: one cell a pixel
    EXPECT_TRUE(EqualRect(ph.spec.subset, MakeRect(0, 0, 4, 3)));
    EXPECT_TRUE(EqualRect(ph.dst_box, MakeRect(98, 99, 102, 102)));
    EXPECT_EQ(ph.codec, 0x504E4766u); // "PNGf"
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_PHOTO_NEW}));
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rgb(Pixel(w, 98, 99)), 0xFFFFFFu); // alpha 0: the white canvas
    const a_win_pixel32 half = Pixel(w, 99, 99); // alpha 128 of (200, 100, 50) over white
    EXPECT_NEAR(half.r, 227, 3);
    EXPECT_NEAR(half.b, 152, 3);
    EXPECT_EQ(Rgb(Pixel(w, 100, 100)), Rgb(Make_Pixel32(10, 20, 30, 255)));
    // The stored picture itself is white where it is fully transparent.
    a_spec s = ph.spec;
    a_cache_result c;
    ASSERT_TRUE(Cache_Get(FOR_SAVING, s, c));
    EXPECT_EQ(Rgb(reinterpret_cast<const a_win_pixel32*>(PixMap_Row(Cache_Body(c).fore->pix, 0))[0]),
              0xFFFFFFu);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Photo_Render, each_unreadable_file_gets_one_accurate_message) {
    // catches: a second message naming a wrong cause, a folder or FIFO handed to the decoder,
    // a photo made from nothing
    const std::string fifo =
        (std::filesystem::temp_directory_path() / ("photo_fifo_" + std::to_string(getpid()))).string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int32_t before = M().nlist; // the paint layer's entry
    const std::pair<std::string, const char*> cases[] = {
        {Fixture("huge.png"), imaging::SCAN_TOO_LARGE_TEXT},
        {Fixture("no such picture.png"), READ_FAILED_TEXT},
        {std::string(TAMRIN_FIXTURES), READ_FAILED_TEXT},
        {fifo, READ_FAILED_TEXT},
        {Fixture("../text/text_record_3000.bin"), READ_FAILED_TEXT},
    };
    for (const auto& [path, message] : cases) {
        alerts.clear();
        EXPECT_EQ(Import(path, MakePoint(100, 100)), 0) << path;
        EXPECT_EQ(alerts, (std::vector<std::string>{message})) << path;
    }
    unlink(fifo.c_str());
    EXPECT_EQ(M().nlist, before);
    EXPECT_EQ(Photo_Import_Message(imaging::SCAN_NO_MEMORY), std::string(imaging::SCAN_NO_MEMORY_TEXT));
    EXPECT_EQ(Photo_Import_Message(imaging::SCAN_TOO_WIDE), std::string(imaging::SCAN_TOO_WIDE_TEXT));
}

TEST_F(Photo_Render, importing_several_files_places_them_apart) {
    // catches: the second picture hiding the first, unreadable files stopping the rest
    const std::vector<std::string> files = {Fixture("opaque.png"), Fixture("missing.png"),
                                            Fixture("cmyk.jpg")};
    const int32_t base = M().nlist; // the paint layer's entry
    EXPECT_EQ(Photo_Import_Files(M(), files, false, up.paintbounds), 2);
    ASSERT_EQ(M().nlist, base + 2);
    EXPECT_EQ(M().list[base + 1].ph->dst_center.h, 100);
    EXPECT_EQ(M().list[base + 2].ph->dst_center.h, 140);
    EXPECT_EQ(M().list[base + 2].ph->dst_center.v, 140);
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(Photo_Render, missing_pictures_draw_the_pattern_and_the_program_goes_on) {
    // catches: a missing symbol drawing nothing, a lost photo file ending in an internal error,
    // the pattern drawn without its words or printed
    Cache_Shutdown();
    Cache_Init(4000000000LL, &k_counting_words);
    g_words = 0;
    const int32_t sym = Symbol(art::a_keyset{11, 9, 9, 9}, 60, 60, RED, 250);
    ASSERT_NE(sym, 0);
    const Rect sbox = M().list[sym].ph->dst_box;
    EXPECT_EQ(Rect_Width(sbox), MISSING_SYMBOL_SIDE / 4);
    const int32_t photo = Import(Fixture("opaque.png"), MakePoint(150, 150));
    ASSERT_NE(photo, 0);
    M().list[photo].ph->spec.scalingh = M().list[photo].ph->spec.scalingv = 10000;
    Photo_Calc_DstBox(*M().list[photo].ph);
    const Rect pbox = M().list[photo].ph->dst_box;
    Cache_Clear1(M().list[photo].ph->spec.source.sid); // the picture is gone
    Photo_Calc_DstBox(*M().list[photo].ph);
    EXPECT_TRUE(EqualRect(M().list[photo].ph->dst_box, pbox)); // keeps its place for the pattern
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    ASSERT_NE(w, nullptr);
    const uint32_t pattern = Rgb(Make_Pixel32(242, 87, 185, 255));
    EXPECT_EQ(Rgb(Pixel(w, pbox.left, pbox.top + 5)), pattern);
    EXPECT_EQ(Rgb(Pixel(w, pbox.left + 3, pbox.top + 3)), 0xFFFFFFu);
    EXPECT_NE(Rgb(Pixel(w, sbox.left + 1, sbox.top + 1)), Rgb(RED)); // not a plain coloured block
    EXPECT_GT(g_words, 0);
    const a_gworld_ptr p = Render_Unit_Print(t, 1, up, up.paintbounds);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Rgb(Pixel(p.get(), pbox.left, pbox.top + 5)), 0xFFFFFFu); // print leaves the place empty
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Photo_Render, empty_subset_scales_by_the_whole_picture) {
    // catches: a division by zero for a record whose subset says "all"
    const int32_t omx = Import(Fixture("opaque.png"), MakePoint(100, 100)); // 3 × 2
    ASSERT_NE(omx, 0);
    M().list[omx].ph->spec.subset = Rect{};
    EXPECT_TRUE(Photo_Scale(*M().list[omx].ph, SCALE_FIT_V, up.paintbounds));
    EXPECT_EQ(M().list[omx].ph->spec.scalingv, 32767); // 200 / 2 pixels, held to 16 bits
}

TEST_F(Photo_Render, pasted_records_are_validated_and_foreign_pictures_resolved_by_path) {
    // catches: another instance's source id matching an unrelated picture, fields out of range
    // pasted as they came, a stale box
    const int32_t omx = Import(Fixture("opaque.png"), MakePoint(100, 100));
    ASSERT_NE(omx, 0);
    a_ph_clip own = Photo_Clip(PHOTO_BLOCK, *M().list[omx].ph);
    own.rec.spec.scalingh = -300;
    own.rec.spec.opacity = 900;
    own.rec.dst_box = MakeRect(0, 0, 1, 1);
    const int32_t pasted = Do_Paste_PH(M(), own);
    ASSERT_NE(pasted, 0);
    EXPECT_EQ(M().list[pasted].ph->spec.scalingh, 1);
    EXPECT_EQ(M().list[pasted].ph->spec.opacity, 100);
    EXPECT_GE(M().list[pasted].ph->dst_box.left, 98); // recomputed about its centre

    a_ph_clip foreign = Photo_Clip(PHOTO_BLOCK, *M().list[omx].ph);
    foreign.instance ^= 2;
    foreign.rec.spec.source.sid = 1; // whatever the other instance numbered it
    const int32_t by_path = Do_Paste_PH(M(), foreign);
    ASSERT_NE(by_path, 0);
    EXPECT_NE(M().list[by_path].ph->spec.source.sid, 1);
    foreign.rec.spec.source.kind = SOURCE_CLIPBOARD;
    EXPECT_EQ(Do_Paste_PH(M(), foreign), 0);
    a_ph_clip symbol = foreign;
    symbol.kind = SYMBOL_BLOCK; // a symbol record must name an art picture
    EXPECT_EQ(Do_Paste_PH(M(), symbol), 0);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Photo_Render, relinking_takes_a_regular_file_keeps_the_size_and_embeds) {
    // catches: a folder taken as the new file, the size reset, a relinked photo not kept in
    // the project while embedding is on
    const int32_t omx = Import(Fixture("opaque.png"), MakePoint(100, 100));
    ASSERT_NE(omx, 0);
    M().list[omx].ph->spec.scalingh = M().list[omx].ph->spec.scalingv = 2000;
    EXPECT_FALSE(Photo_Fix2(M(), omx, TAMRIN_FIXTURES, true));
    ASSERT_TRUE(Photo_Fix2(M(), omx, Fixture("cmyk.jpg"), true));
    a_ph_rec& ph = *M().list[omx].ph;
    EXPECT_EQ(ph.spec.scalingh, 2000);
    EXPECT_EQ(Rect_Width(ph.dst_box), 16); // 8 pixels at 2000
    a_cache_result c;
    ASSERT_TRUE(Cache_Get(FOR_SAVING, ph.spec, c));
    ASSERT_NE(c.raw, nullptr);
    EXPECT_EQ(c.raw->size(), std::filesystem::file_size(Fixture("cmyk.jpg")));
    EXPECT_EQ(history.back(), OP_PHOTO_FIXLINK);
}

} // namespace tamrin::render
