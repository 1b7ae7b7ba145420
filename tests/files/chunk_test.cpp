// The chunk container: framing, finding, body bounds, and every typed value.

#include "files/chunk.h"
#include "files/chunk_values.h"
#include "platform/byte_order.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::files;

namespace {

// A raw chunk as bytes: type, id, length field (which may lie) and body.
void Raw_Chunk(a_byte_writer& w, const char* type, int32_t id, int32_t len_field,
               const std::vector<uint8_t>& body) {
    w.Write_Bytes(reinterpret_cast<const uint8_t*>(type), 4);
    w.Write_S32BE(id);
    w.Write_S32BE(len_field);
    w.Write_Bytes(body.data(), body.size());
}

std::vector<uint8_t> With_Preamble(const a_byte_writer& w) {
    a_byte_writer out;
    out.Write_Bytes(reinterpret_cast<const uint8_t*>("KORA"), 4);
    out.Write_Bytes(w.Bytes().data(), w.Size());
    return out.Take();
}

class Chunk : public ::testing::Test {
  protected:
    void SetUp() override { Chunk_Reset(); }
    void TearDown() override { Chunk_Reset(); }
};

} // namespace

TEST_F(Chunk, values_have_their_big_endian_bytes) {
    // catches: a typed writer using the machine's byte order, a wrong field order, or a chunk
    // length that does not count the body
    std::vector<uint8_t> mem = {'K', 'O', 'R', 'A'};
    Chunk_Init_Memory(&mem, 4);
    Chunk_WriteStart(Chunk_Label("TEST"), 0x01020304);
    Chunk_WriteBoolean(true);
    Chunk_WriteInt16(-2);
    Chunk_WriteCard32(0xA1B2C3D4u);
    Chunk_WriteReal(1.0f);
    Chunk_WriteRect(Rect{1, 2, 3, 4});
    Chunk_WritePoint(Point{5, 6});
    const uint8_t bgra[4] = {0x10, 0x20, 0x30, 0x40};
    Chunk_WritePixel32(bgra);
    Chunk_WriteStop();
    Chunk_Stop();
    const std::vector<uint8_t> expected = {
        'K', 'O',  'R',  'A',  'T',  'E',  'S',  'T',  1,    2, 3, 4, 0,    0,    0,    27, //
        1,   0xFF, 0xFE, 0xA1, 0xB2, 0xC3, 0xD4, 0x3F, 0x80, 0, 0,                          //
        0,   1,    0,    2,    0,    3,    0,    4,    0,    5, 0, 6, 0x30, 0x20, 0x10, 0x40};
    EXPECT_EQ(mem, expected);
    EXPECT_EQ(g_chunk.err, CHUNK_NO_ERR);
}

TEST_F(Chunk, every_value_type_round_trips) {
    // catches: a reader that does not mirror its writer (sign, width, order) for any value type
    std::vector<uint8_t> mem;
    Chunk_Init_Memory(&mem, 0);
    Chunk_WriteStart(Chunk_Label("ALL "), 7);
    Chunk_WriteBoolean(false);
    Chunk_WriteInt16(-32768);
    Chunk_WriteCard16(65535);
    Chunk_WriteInt32(-123456789);
    Chunk_WriteCard32(4000000000u);
    Chunk_WriteReal(-0.15625f);
    Chunk_WriteFRect(a_frect{1.5f, -2.25f, 215.9f, 279.4f});
    Chunk_WritePoint(Point{-7, 300});
    Chunk_WriteRect(Rect{-10, -20, 30, 40});
    const uint8_t px[4] = {1, 2, 3, 4};
    Chunk_WritePixel32(px);
    const unsigned char name[] = "\x05hello";
    Chunk_WritePString(name);
    const unsigned char path[] = "\x09/tmp/a.jp";
    Chunk_WritePath(path);
    Chunk_WriteKey(a_chunk_key{1, -2, 32000, 4});
    const uint16_t ustr[4] = {'H', 'i', 0, 0};
    Chunk_WriteUString(ustr, 8);
    std::vector<uint8_t> block = {9, 8, 7};
    Chunk_WriteHandle(&block);
    Chunk_WriteStop();

    ASSERT_TRUE(Chunk_Find(Chunk_Label("ALL "), 7));
    bool b = true;
    int16_t i16;
    uint16_t c16;
    int32_t i32;
    uint32_t c32;
    float r;
    a_frect fr;
    Point pt;
    Rect rc;
    uint8_t px2[4];
    Str255 name2, path2;
    a_chunk_key key;
    uint16_t ustr2[4];
    std::vector<uint8_t> block2;
    Chunk_ReadBoolean(b);
    Chunk_ReadInt16(i16);
    Chunk_ReadCard16(c16);
    Chunk_ReadInt32(i32);
    Chunk_ReadCard32(c32);
    Chunk_ReadReal(r);
    Chunk_ReadFRect(fr);
    Chunk_ReadPoint(pt);
    Chunk_ReadRect(rc);
    Chunk_ReadPixel32(px2);
    Chunk_ReadPString(name2, sizeof name2);
    Chunk_ReadPath(path2, sizeof path2);
    Chunk_ReadKey(key);
    Chunk_ReadUString(ustr2, 8);
    ASSERT_TRUE(Chunk_ReadHandle(block2));
    EXPECT_FALSE(b);
    EXPECT_EQ(i16, -32768);
    EXPECT_EQ(c16, 65535);
    EXPECT_EQ(i32, -123456789);
    EXPECT_EQ(c32, 4000000000u);
    EXPECT_EQ(r, -0.15625f);
    EXPECT_EQ(fr.left, 1.5f);
    EXPECT_EQ(fr.top, -2.25f);
    EXPECT_EQ(fr.right, 215.9f);
    EXPECT_EQ(fr.bottom, 279.4f);
    EXPECT_EQ(pt.v, -7);
    EXPECT_EQ(pt.h, 300);
    EXPECT_TRUE(EqualRect(rc, Rect{-10, -20, 30, 40}));
    EXPECT_EQ(0, std::memcmp(px, px2, 4));
    EXPECT_EQ(0, std::memcmp(name, name2, 6));
    EXPECT_EQ(0, std::memcmp(path, path2, 10));
    EXPECT_EQ(key.a, 1);
    EXPECT_EQ(key.b, -2);
    EXPECT_EQ(key.c, 32000);
    EXPECT_EQ(key.d, 4);
    EXPECT_EQ(ustr2[0], 'H');
    EXPECT_EQ(ustr2[1], 'i');
    EXPECT_EQ(ustr2[2], 0);
    EXPECT_EQ(block2, block);
    EXPECT_EQ(Chunk_Remaining(), 0);
    EXPECT_EQ(g_chunk.err, CHUNK_NO_ERR);
}

TEST_F(Chunk, find_follows_the_chain_and_stops_at_damage) {
    // catches: an endless loop on a negative length, a 32-bit position overflow on a huge one,
    // a zero-length chunk being found, a later duplicate hiding the first, a case-blind type
    struct a_case {
        const char* what;
        int32_t bad_len; // length field of the second chunk
        bool find_third; // is the chunk after it still found?
        bool defect;
    };
    const a_case cases[] = {
        {"sound chain", 2, true, false},
        {"negative length", -12, false, true},
        {"minus one", -1, false, true},
        {"length past the end", 0x7FFFFFF0, false, true},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        a_byte_writer w;
        Raw_Chunk(w, "ZERO", 1, 0, {});
        Raw_Chunk(w, "MIDL", 1, c.bad_len, {0xAA, 0xBB});
        Raw_Chunk(w, "LAST", 1, 1, {0x11});
        Raw_Chunk(w, "LAST", 1, 1, {0x22});
        std::vector<uint8_t> mem = With_Preamble(w);
        Chunk_Init_Memory(&mem, 4);
        EXPECT_FALSE(Chunk_Find(Chunk_Label("ZERO"), 1));
        EXPECT_FALSE(Chunk_Find(Chunk_Label("last"), 1));
        EXPECT_FALSE(Chunk_Find(Chunk_Label("LAST"), 2));
        EXPECT_EQ(Chunk_Find(Chunk_Label("LAST"), 1), c.find_third);
        if (c.find_third) {
            uint8_t v = 0;
            Chunk_ReadRaw(&v, 1);
            EXPECT_EQ(v, 0x11);
        }
        EXPECT_EQ(g_chunk.defects > 0, c.defect);
        Chunk_Stop();
    }
}

TEST_F(Chunk, reads_stay_inside_the_body_found) {
    // catches: a reader that runs on into the next chunk, or leaves its destination
    // uninitialised on a short read
    a_byte_writer w;
    Raw_Chunk(w, "SHRT", 1, 2, {0x12, 0x34});
    Raw_Chunk(w, "NEXT", 1, 4, {0x55, 0x66, 0x77, 0x88});
    std::vector<uint8_t> mem = With_Preamble(w);
    Chunk_Init_Memory(&mem, 4);
    ASSERT_TRUE(Chunk_Find(Chunk_Label("SHRT"), 1));
    int16_t a = 0;
    int32_t b = -1;
    Chunk_ReadInt16(a);
    Chunk_ReadInt32(b);
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(g_chunk.err, CHUNK_BODY_ERR);

    // A body that claims more than the file holds is never found.
    a_byte_writer t;
    Raw_Chunk(t, "TRNC", 1, 100, {1, 2, 3});
    std::vector<uint8_t> trunc = With_Preamble(t);
    Chunk_Init_Memory(&trunc, 4);
    EXPECT_FALSE(Chunk_Find(Chunk_Label("TRNC"), 1));
}

TEST_F(Chunk, counts_from_the_file_are_checked_before_use) {
    // catches: a handle length allocated unchecked (negative, or larger than the body), a long
    // PString overflowing a Str63, a stored UString without a terminator being over-read
    struct a_case {
        const char* what;
        int32_t n;
        bool present;
        bool defect;
    };
    const a_case handles[] = {
        {"no block", 0, false, false},
        {"negative", -5, false, true},
        {"larger than the body", 0x7FFFFFFF, false, true},
        {"exact", 4, true, false},
    };
    for (const a_case& c : handles) {
        SCOPED_TRACE(c.what);
        a_byte_writer w;
        a_byte_writer body;
        body.Write_S32BE(c.n);
        body.Write_Bytes(reinterpret_cast<const uint8_t*>("abcd"), 4);
        Raw_Chunk(w, "HNDL", 1, int32_t(body.Size()), body.Bytes());
        std::vector<uint8_t> mem = With_Preamble(w);
        Chunk_Init_Memory(&mem, 4);
        ASSERT_TRUE(Chunk_Find(Chunk_Label("HNDL"), 1));
        std::vector<uint8_t> block;
        EXPECT_EQ(Chunk_ReadHandle(block), c.present);
        EXPECT_EQ(block.size(), c.present ? size_t(c.n) : 0u);
        EXPECT_EQ(g_chunk.defects > 0, c.defect);
    }

    std::vector<uint8_t> mem;
    Chunk_Init_Memory(&mem, 0);
    Chunk_WriteStart(Chunk_Label("STRS"), 1);
    Str255 long_name;
    long_name[0] = 100;
    std::memset(long_name + 1, 'x', 100);
    Chunk_WritePString(long_name);
    Chunk_WriteInt16(4242);
    const uint16_t unterminated[3] = {'a', 'b', 'c'};
    Chunk_WriteUString(unterminated, 6);
    Chunk_WriteStop();
    ASSERT_TRUE(Chunk_Find(Chunk_Label("STRS"), 1));
    Str63 small;
    std::memset(small, 0xEE, sizeof small);
    Chunk_ReadPString(small, sizeof small);
    int16_t after = 0;
    Chunk_ReadInt16(after);
    uint16_t u[3];
    Chunk_ReadUString(u, 6);
    EXPECT_EQ(small[0], 63);
    EXPECT_EQ(small[63], 'x');
    EXPECT_EQ(after, 4242);
    EXPECT_EQ(u[0], 'a');
    EXPECT_EQ(u[1], 'b');
    EXPECT_EQ(u[2], 0);
}

TEST_F(Chunk, ustring_tail_after_the_terminator_is_not_written) {
    // catches: leftover memory after the terminating 0 leaking into saved files
    std::vector<uint8_t> mem;
    Chunk_Init_Memory(&mem, 0);
    Chunk_WriteStart(Chunk_Label("USTR"), 1);
    const uint16_t dirty[4] = {'o', 0, 0xDEAD, 0xBEEF};
    Chunk_WriteUString(dirty, 8);
    Chunk_WriteStop();
    const std::vector<uint8_t> body(mem.begin() + 12, mem.end());
    EXPECT_EQ(body, (std::vector<uint8_t>{0, 'o', 0, 0, 0, 0, 0, 0}));
}

TEST_F(Chunk, a_file_container_appends_and_finds) {
    // catches: the file store writing at the wrong offset or not patching the length field
    char name[] = "/tmp/tamrin_chunk_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "KORA", 4), 4);
    Chunk_Init(fd, 4);
    Chunk_WriteStart(Chunk_Label("ONE "), 1);
    Chunk_WriteInt32(111);
    Chunk_WriteStop();
    Chunk_WriteStart(Chunk_Label("TWO "), 2);
    Chunk_WriteInt16(22);
    Chunk_WriteStop();
    Chunk_Stop();
    EXPECT_EQ(g_chunk.err, CHUNK_NO_ERR);

    int rfd = open(name, O_RDONLY);
    ASSERT_GE(rfd, 0);
    Chunk_Init(rfd, 4);
    int16_t two = 0;
    int32_t one = 0;
    ASSERT_TRUE(Chunk_Find(Chunk_Label("TWO "), 2));
    EXPECT_EQ(g_chunk.len, 2);
    Chunk_ReadInt16(two);
    ASSERT_TRUE(Chunk_Find(Chunk_Label("ONE "), 1));
    Chunk_ReadInt32(one);
    Chunk_Stop();
    unlink(name);
    EXPECT_EQ(one, 111);
    EXPECT_EQ(two, 22);
}
