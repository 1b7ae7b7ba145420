/*
 * Gives the project file tests a working program: SetUp starts each subsystem in turn and TearDown
 * stops them, document first and pixels last. Between the two, the helpers build content:
 * New_Project makes a fresh document, and the Add_ and Fill_ helpers put objects and painting on a
 * unit's object table, reached through Table. Encode, Save and Open then pass that document
 * through the project writer and reader with the recording services. Find_Source and
 * Picture_Colour look into the reloaded tables and the render cache so a test can compare
 * pictures.
 */
#include "project/project_fixture.h"

#include <fstream>

#include "art/art_file.h"
#include "content/text_params.h"
#include "platform/port_guard.h"
#include "project/project_read.h"
#include "project/project_write.h"

using namespace tamrin::platform;
using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::layouts;
using namespace tamrin::effects;

namespace tamrin::project {

namespace {

// Each pixel is four bytes in a, r, g, b order. For 20 × 10 that is 200 pixels and 800 bytes.
std::vector<uint8_t> Grey_Pixt(int w, int h) {
    std::vector<uint8_t> data;
    for (int i = 0; i < w * h; ++i)
        data.insert(data.end(), {255, 90, 90, 90}); // a, r, g, b
    return art::Build_Pixt(w * 4, w, h, 0, 32, data);
}

// The box is built from a width and height. For example, (10, 50, 40, 30) gives left 10, top 50,
// right 50, bottom 80.
a_unit Rect_Unit(float left, float top, float w, float h) {
    a_unit u{};
    u.kind = UNIT_RECT;
    u.bbox = a_frect{left, top, left + w, top + h};
    return u;
}

} // namespace

void Project_Test::SetUp() {
    // Each test gets a folder named after it, so tests never share files. remove_all clears
    // whatever a previous run left there.
    dir = std::filesystem::path(TAMRIN_BINARY_DIR) / "project-tests" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Pixels_Init(nullptr);
    Draw_Init(a_draw_inputs{});
    fails.Install();
    Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
    art::OP_Init();
    // The art file must open before any symbol is placed, because Fill_Unit's Symbol_New_At asks
    // for SYMBOL_KEY, the 20 × 10 grey picture here.
    ASSERT_EQ(art::OP_OpenMemory(art::Build_Art({{SYMBOL_KEY, Grey_Pixt(20, 10)}}), "test"), art::OPEN_OKAY);
    art::Pixt_Cache_Init(art::PIXT_START_BUDGET);
    Cache_Init(4000000000LL, nullptr);
    Mapping_Stack_Init();
    // The text operations go into the hooks before Obj_Init, so text objects are handled from the
    // first table on.
    a_oj_hooks h;
    h.text = Text_Table_Ops();
    Obj_Init(h);
    Obj_Set_Phase(KINDSET_OBJECTS, PHOTO_BLOCK);
    Text_Init(a_text_inputs{});
    a_doc_plugins plugins;
    // Every unit's content is made to match its kind. Table reads the object table from this
    // content.
    plugins.new_content = [](a_doc_unit& up, const a_unit& spec) {
        up.content = New_Unit_Content(spec.kind);
    };
    plugins.dispose_content = [](a_doc_unit& up) { content::Dispose_Unit_Content(up.content); };
    Doc_Init(plugins);
    sans = Name_To_FontX(u"DejaVu Sans");
    mono = Name_To_FontX(u"DejaVu Sans Mono");
    // Only the sans font is required here. The mono font may be 0, and Fill_Unit and the font test
    // check it themselves.
    ASSERT_NE(sans, 0) << "fonts-dejavu-core is not installed";
    services = Default_Project_Services();
    // Messages, recent paths and font questions are recorded instead of shown. A font question is
    // answered with substitute, which a test sets beforehand.
    services.message = [this](int16_t n) { messages.push_back(n); };
    services.add_recent = [this](const std::string& p) { recent.push_back(p); };
    services.choose_font = [this](const std::u16string& name) {
        asked_fonts.push_back(name);
        return substitute;
    };
}

void Project_Test::TearDown() {
    Doc_Shutdown();
    Text_Shutdown();
    Obj_Shutdown();
    Mapping_Stack_Shutdown();
    Cache_Shutdown();
    art::Pixt_Cache_Shutdown();
    art::OP_Stop();
    Codec_Shutdown();
    Draw_Reset();
    Fail_Reset();
    Pixels_Shutdown();
}

void Project_Test::New_Project() {
    static a_template t;
    // The template is reset on every call, so a unit count or paper size left by an earlier call
    // cannot carry over.
    t = a_template{};
    std::snprintf(t.label, LABEL_LEN, "Test sheet");
    t.papersize = a_fpoint{210.0f, 297.0f};
    t.nunits = 3;
    t.units[0] = Rect_Unit(10, 10, 40, 30);
    t.units[1] = Rect_Unit(10, 50, 40, 30);
    t.units[2] = Rect_Unit(10, 90, 20, 20);
    t.units[2].kind = UNIT_VISITING;
    ASSERT_TRUE(Doc_New(t));
}

int32_t Project_Test::Add_Text(uint32_t ux, const std::u16string& s, Point at) {
    a_om_ptr om = New_OM_Rec();
    // Every text parameter is first set to its default through the table of member pointers. Only
    // the fields below are then changed.
    for (int p = 0; p < NTEXTPARAMS; ++p)
        (*om).*TEXT_PARAMS[p].field = TEXT_PARAMS[p].def;
    om->size = 20;
    om->fontx = uint32_t(sans);
    om->anchor = at;
    om->rotcenter = at;
    om->opacity = 100;
    om->base_color = Make_Pixel32(10, 20, 30, 0);
    UniStr_To_OM(*om, s);
    return Obj_Append(Table(ux), TEXT_BLOCK, nullptr, std::move(om));
}

int32_t Project_Test::Add_Pasted(uint32_t ux, a_win_pixel32 c, Point at) {
    a_masked_gworld_owner mw;
    // An 8 × 6 masked world is filled with colour c. The braces end the port guard before the
    // world is handed to the photo.
    EXPECT_EQ(New_MW(MakeRect(0, 0, 8, 6), mw), noErr);
    {
        a_port_guard g(mw->fore);
        SetForeColor32(c);
        PaintRect(MakeRect(0, 0, 8, 6));
    }
    a_photo_source src;
    src.kind = SOURCE_CLIPBOARD;
    return Photo_New_External2(Table(ux), src, at, mw, g_doc.unit(ux).paintbounds);
}

std::string Project_Test::Write_Png(const std::string& name, a_win_pixel32 c) {
    // 6 × 4 = 24 pixels, each with alpha forced to 255.
    std::vector<a_win_pixel32> px(6 * 4, c);
    for (auto& p : px)
        p.a = 255;
    const a_codec_image img{reinterpret_cast<const uint8_t*>(px.data()), 6 * 4, 6, 4, true};
    std::vector<uint8_t> bytes;
    EXPECT_EQ(Codec_Encode(Codec_Code("PNGf"), img, 72, 90, bytes), 0);
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

int32_t Project_Test::Add_File_Photo(uint32_t ux, const std::string& path, bool embed, Point at) {
    a_photo_source src;
    src.path = path;
    // Packs the four characters P, N, G, f into one word, high byte first.
    src.codec = uint32_t('P') << 24 | uint32_t('N') << 16 | uint32_t('G') << 8 | 'f';
    src.embed = embed;
    return Photo_New_External(Table(ux), false, src, at, g_doc.unit(ux).paintbounds);
}

void Project_Test::Fill_Unit(uint32_t ux, a_win_pixel32 c) {
    a_oj_master& m = Table(ux);
    ASSERT_NE(Symbol_New_At(m, SYMBOL_KEY, MakePoint(30, 30), 1000, Make_Pixel32(200, 0, 0),
                            g_doc.unit(ux).paintbounds),
              0);
    const int32_t tx = Add_Text(ux, u"Disc one", MakePoint(40, 60));
    ASSERT_NE(tx, 0);
    // The third character gets the other font only when DejaVu Sans Mono is installed.
    if (mono != 0) m.at(tx).om->xyl[2].cc_fontx = uint32_t(mono);
    ASSERT_NE(Add_Pasted(ux, c, MakePoint(80, 50)), 0);
    a_doc_unit& up = g_doc.unit(ux);
    // The paint layer must exist before its rows are written.
    ASSERT_TRUE(Sync_Existence(true, up, PAINT1_LAYER));
    up.paintinuse = true;
    // A painted rectangle: rows 7..19, columns 5..14, green where the mask covers it.
    for (int32_t y = 7; y < 20; ++y) {
        auto* colour = reinterpret_cast<a_win_pixel32*>(PixMap_Row(up.layers[PAINT1_LAYER].world->pix, y));
        uint8_t* cover = PixMap_Row(up.layers[PAINT1_LAYER].mask->pix, y);
        for (int32_t x = 5; x < 15; ++x) {
            colour[x] = Make_Pixel32(0, 120, 0, 255);
            // The mask value is 100 + x, so column 9 holds 109. The round-trip test reads this
            // value back.
            cover[x] = uint8_t(100 + x);
        }
    }
}

int32_t Project_Test::Find_Source(uint32_t ux, effects::a_source_kind kind) {
    // Object indices run from 1 up to and including nlist.
    for (int32_t omx = 1; omx <= Table(ux).nlist; ++omx)
        if (Table(ux).at(omx).ph && Table(ux).at(omx).ph->spec.source.kind == kind) return omx;
    return 0;
}

bool Project_Test::Picture_Colour(uint32_t ux, int32_t omx, a_win_pixel32& c) {
    int32_t ix = 0;
    const a_oj_item& it = Table(ux).at(omx);
    // Returns false when the object is not a photo or its picture is not in the render cache.
    if (!it.ph || !Find_Basis(it.ph->spec.source.sid, ix)) return false;
    const a_gworld_rec* fore = g_cache.list[size_t(ix)].body->fore;
    if (!fore) return false;
    // This is the leftmost pixel of the picture's top row.
    c = *reinterpret_cast<const a_win_pixel32*>(PixMap_Row(fore->pix, fore->pix.bounds.top));
    return true;
}

std::vector<uint8_t> Project_Test::Encode() {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(Doc_Encode(services, bytes), 0);
    return bytes;
}

std::string Project_Test::Save(const std::string& name) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(Doc_Write(path, services));
    return path;
}

bool Project_Test::Open(const std::string& path, a_defect_set* defects) {
    return Doc_Read(path, false, services, defects);
}

} // namespace tamrin::project
