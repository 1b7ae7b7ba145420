// Text records from outside: the validation of every field and the stored form.
#include <fstream>
#include <functional>
#include <iterator>

#include "content/text_bytes.h"
#include "content/text_validate.h"
#include "text_fixture.h"

using namespace tamrin;
using namespace tamrin::content;

// Checks OM_Validate and the byte form that OM_Write produces and OM_From_Clip_Bytes reads. The
// first test spoils one field of a fresh record per row. It expects the exact repair bits, a
// repaired value, and then a second validation that finds nothing left to repair. The other two
// tests write a record, read it back and require a rewrite to give identical bytes, both for a
// fresh record and for a stored fixture file. Damaged byte forms must read as nullptr, never as a
// partly filled record.
TEST_F(Text_Test, bad_records_are_repaired_in_one_place) {
    // catches: a count, enumeration, font index or parameter from a file or the clipboard used
    // unchecked as an array bound, an index or a divisor
    const int32_t nfonts = platform::Count_Fonts();
    // Each row pairs a spoiling with the REPAIRED_ bits OM_Validate must return for it and a
    // predicate that the repaired record must satisfy.
    struct a_row {
        const char* what;
        std::function<void(a_om_content&)> spoil;
        uint32_t repaired;
        std::function<bool(const a_om_content&)> sound;
    } rows[] = {
        {"no characters", [](a_om_content& om) { om.nxyl = 0; }, REPAIRED_COUNT,
         [](const a_om_content& om) { return om.nxyl == 1 && om.xyl[1].cc_char == CHAR_EOS; }},
        {"more than 4000", [](a_om_content& om) { om.nxyl = 5000; }, REPAIRED_COUNT | REPAIRED_CHAR,
         [](const a_om_content& om) { return om.nxyl == MAX_NXYL && om.xyl[MAX_NXYL].cc_char == CHAR_EOS; }},
        {"no end marker", [](a_om_content& om) { om.xyl[om.nxyl].cc_char = u'x'; }, REPAIRED_COUNT,
         [](const a_om_content& om) {
             return om.nxyl == 5 && om.xyl[4].cc_char == u'x' && om.xyl[5].cc_char == CHAR_EOS;
         }},
        {"end marker inside", [](a_om_content& om) { om.xyl[1].cc_char = CHAR_EOS; }, REPAIRED_CHAR,
         [](const a_om_content& om) { return om.xyl[1].cc_char == CHAR_SPACE; }},
        {"layout 12", [](a_om_content& om) { om.layout = 12; }, REPAIRED_ENUM,
         [](const a_om_content& om) { return om.layout == LAYOUT_HORZ; }},
        {"justification 7", [](a_om_content& om) { om.justify = 7; }, REPAIRED_ENUM,
         [](const a_om_content& om) { return om.justify == JUST_LEFT; }},
        {"flag 9", [](a_om_content& om) { om.glowf = 9; }, REPAIRED_ENUM,
         [](const a_om_content& om) { return om.glowf == 1; }},
        {"font 0", [](a_om_content& om) { om.fontx = 0; }, REPAIRED_FONT,
         [this](const a_om_content& om) { return om.fontx == uint32_t(sans); }},
        {"font past the list", [nfonts](a_om_content& om) { om.fontx = uint32_t(nfonts + 1); }, REPAIRED_FONT,
         [this](const a_om_content& om) { return om.fontx == uint32_t(sans); }},
        {"character font past the list", [](a_om_content& om) { om.xyl[2].cc_fontx = 0xFFFFFFFF; },
         REPAIRED_FONT, [](const a_om_content& om) { return om.xyl[2].cc_fontx == 0; }},
        {"opacity 0", [](a_om_content& om) { om.opacity = 0; }, REPAIRED_RANGE,
         [](const a_om_content& om) { return om.opacity == 6; }},
        {"glow and outline 500", [](a_om_content& om) { om.glow_radius = om.outl_radius = 500; },
         REPAIRED_RANGE, [](const a_om_content& om) { return om.glow_radius == 30 && om.outl_radius == 30; }},
        {"shadow blur 100", [](a_om_content& om) { om.shad_radius = 100; }, REPAIRED_RANGE,
         [](const a_om_content& om) { return om.shad_radius == 8; }},
        {"spacing 0", [](a_om_content& om) { om.vspacing = om.hspacing = 0; }, REPAIRED_RANGE,
         [](const a_om_content& om) { return om.vspacing == 20 && om.hspacing == 80; }},
        {"spiral of 288 points", [](a_om_content& om) { om.layout = LAYOUT_SPIRAL_CW, om.size = 288; },
         REPAIRED_RANGE, [](const a_om_content& om) { return om.size == 72; }},
        {"turned text at 45 degrees", [](a_om_content& om) { om.layout = LAYOUT_270, om.lineangle = 450; },
         REPAIRED_RANGE, [](const a_om_content& om) { return om.lineangle == 2700; }},
    };
    // Every row starts from a new record, so the spoilings never accumulate.
    for (const a_row& r : rows) {
        SCOPED_TRACE(r.what);
        a_om_ptr om = Make(u"abc");
        om->fontx = uint32_t(sans);
        // A turned layout with its matching angle of 2700 is validated first to show that a sound
        // non-horizontal record returns 0 and is left unchanged.
        om->layout = LAYOUT_270;
        om->lineangle = 2700;
        EXPECT_EQ(OM_Validate(*om, nfonts, uint32_t(sans)), 0u); // a sound record stays as it is
        // The record is reset to horizontal before spoiling, so the row's change is the only fault
        // present.
        om->layout = LAYOUT_HORZ;
        om->lineangle = 0;
        r.spoil(*om);
        EXPECT_EQ(OM_Validate(*om, nfonts, uint32_t(sans)), r.repaired);
        EXPECT_TRUE(r.sound(*om));
        // Validation must settle in one pass: once repaired, the record needs no further repair.
        EXPECT_EQ(OM_Validate(*om, nfonts, uint32_t(sans)), 0u);
    }
}

TEST_F(Text_Test, stored_form_round_trips_and_refuses_damage) {
    // catches: a field written in another order than read, a pasted item with a count beyond
    // its bytes, pointers or layout results carried between processes
    a_om_ptr om = Make(u"Hé\rx");
    // These fields are set so the round trip covers a flag, a per-character nudge and underline,
    // and a colour.
    om->glowf = true;
    om->xyl[2].cc_nudgex = -3;
    om->xyl[2].cc_undf = true;
    om->base_color.r = 200;
    // OM_Recalc fills the layout results, which the stored form must leave out.
    OM_Recalc(1, *om);
    platform::a_byte_writer w;
    OM_Write(w, *om);
    const std::vector<uint8_t> bytes = w.Take();
    // The four characters plus the end marker give five character records after the 104-byte fixed
    // part, just as "abc" gives four in the paste test.
    EXPECT_EQ(bytes.size(), 104 + 5 * XYL_STORED_BYTES);
    a_om_ptr back = OM_From_Clip_Bytes(bytes, platform::Count_Fonts(), uint32_t(sans));
    ASSERT_NE(back, nullptr);
    // The lone carriage return comes back as "\r\n" through OM_To_Str.
    EXPECT_EQ(OM_To_Str(*back), u"Hé\r\nx");
    EXPECT_EQ(back->xyl[2].cc_nudgex, -3);
    // Layout results such as mm_x and the cache progress are not carried, so they read back as
    // zero.
    EXPECT_EQ(back->xyl[2].mm_x, 0);
    EXPECT_EQ(back->cache.progress, 0);
    platform::a_byte_writer again;
    OM_Write(again, *back);
    // A rewrite of the record that was read must reproduce the bytes, which shows that writing and
    // reading use the same field order.
    EXPECT_EQ(again.Take(), bytes);
    struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    } rows[] = {
        {"version", [](std::vector<uint8_t>& b) { b[1] ^= 1; }},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 3); }},
        {"count 4001", [](std::vector<uint8_t>& b) { platform::Put_U32BE(&b[96], 4001); }},
        {"count past the bytes", [](std::vector<uint8_t>& b) { platform::Put_U32BE(&b[96], 6); }},
        {"check word", [](std::vector<uint8_t>& b) { b.back() ^= 0xFF; }},
        {"bytes after it", [](std::vector<uint8_t>& b) { b.push_back(0); }},
    };
    // Each spoiling works on its own copy of the good bytes. The count at offset 96 is big-endian;
    // 4001 is over the limit, and 6 claims more character records than the five the bytes hold.
    for (const auto& r : rows) {
        std::vector<uint8_t> b = bytes;
        r.spoil(b);
        EXPECT_EQ(OM_From_Clip_Bytes(b, platform::Count_Fonts(), uint32_t(sans)), nullptr) << r.what;
    }
}

TEST_F(Text_Test, a_stored_record_of_version_3000_reads_as_written) {
    // catches: a reader change that alters records already stored in projects and on the
    // clipboard (fields moved, colours swapped, a character field lost)
    std::ifstream in(TAMRIN_FIXTURES "/text/text_record_3000.bin", std::ios::binary);
    // The whole fixture file is read as binary. If the file is missing, the vector is empty and
    // the size check below fails.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 314 bytes is the 104-byte fixed part plus six character records, one for each letter of
    // "Hello" and one for the end marker, so each record is 35 bytes.
    ASSERT_EQ(bytes.size(), 314u);
    a_om_ptr om = OM_From_Clip_Bytes(bytes, platform::Count_Fonts(), uint32_t(sans));
    ASSERT_NE(om, nullptr);
    EXPECT_EQ(OM_To_Str(*om), u"Hello");
    EXPECT_EQ(om->layout, LAYOUT_CIRC_CW);
    EXPECT_EQ(om->justify, JUST_CENTER);
    EXPECT_EQ(om->anchor.h, 50);
    EXPECT_EQ(om->rotcenter.v, 300);
    EXPECT_TRUE(om->outlf && om->glowf && !om->shadf);
    EXPECT_EQ(om->size, 24);
    // A glow style of −1 shows that signed fields keep their sign on reading.
    EXPECT_EQ(om->glow_style, -1);
    EXPECT_EQ(om->spoke_totangle, 360);
    EXPECT_EQ(om->base_color.r, 10);
    EXPECT_EQ(om->base_color.b, 30);
    EXPECT_EQ(om->glow_color.g, 200);
    EXPECT_EQ(om->xyl[2].cc_nudgex, 2);
    EXPECT_TRUE(om->xyl[5].cc_undf);
    EXPECT_EQ(om->xyl[1].cc_size, 100);
    platform::a_byte_writer w;
    OM_Write(w, *om);
    // Writing the record must give back the fixture bytes exactly, so any change to field order,
    // widths or colour channels fails here.
    EXPECT_EQ(w.Take(), bytes);
}
