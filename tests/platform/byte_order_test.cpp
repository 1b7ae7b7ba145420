#include <gtest/gtest.h>

#include "platform/byte_order.h"

using namespace tamrin::platform;

namespace {

TEST(Byte_Order, reads_both_orders_exactly) {
    // catches: swapped byte order, sign lost on signed fields, floats read as integers
    const uint8_t data[] = {0x12, 0x34, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04,
                            0x3F, 0x80, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F};
    a_byte_reader r(data, sizeof data);
    EXPECT_EQ(r.Read_U16BE(), 0x1234);
    EXPECT_EQ(r.Read_S16BE(), -2);
    EXPECT_EQ(r.Read_U32LE(), 0x04030201u);
    EXPECT_FLOAT_EQ(r.Read_F32BE(), 1.0f);
    EXPECT_FLOAT_EQ(r.Read_F32LE(), 1.0f);
    EXPECT_TRUE(r.At_End());
    EXPECT_FALSE(r.Failed());
}

TEST(Byte_Order, reading_past_the_end_yields_zeros_and_fails) {
    // catches: a read beyond the block touching memory after it, or a short read not reported
    const uint8_t data[] = {0xAA, 0xBB, 0xCC};
    a_byte_reader r(data, sizeof data);
    EXPECT_EQ(r.Read_U8(), 0xAA);
    EXPECT_EQ(r.Read_U32BE(), 0u); // only two bytes remain
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.Remaining(), 0u);
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_FALSE(r.Read_Bytes(out, 4));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(r.Read_U16LE(), 0);
    EXPECT_TRUE(r.Failed()); // stays set

    a_byte_reader s(data, sizeof data);
    EXPECT_EQ(s.Peek(4), nullptr);
    EXPECT_FALSE(s.Failed()); // peeking does not fail
    EXPECT_FALSE(s.Seek(4));
    EXPECT_TRUE(s.Failed());
    a_byte_reader t(data, sizeof data);
    EXPECT_FALSE(t.Skip(SIZE_MAX)); // a huge count from a file must not wrap the position
    EXPECT_EQ(t.Position(), 3u);
}

TEST(Byte_Order, writer_round_trips_and_patches) {
    // catches: a writer whose order differs from the reader's, or a patch past the end accepted
    a_byte_writer w;
    w.Write_U32BE(0); // a length filled in later
    w.Write_S16BE(-300);
    w.Write_U16LE(0xBEEF);
    w.Write_F64BE(-2.5);
    w.Write_S32LE(-123456);
    EXPECT_TRUE(w.Patch_U32BE(0, uint32_t(w.Size())));
    EXPECT_FALSE(w.Patch_U32BE(w.Size() - 3, 1));
    const std::vector<uint8_t>& b = w.Bytes();
    ASSERT_EQ(b.size(), 20u);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[3], 20);
    EXPECT_EQ(b[4], 0xFE); // −300 = 0xFED4 big-endian
    EXPECT_EQ(b[5], 0xD4);
    EXPECT_EQ(b[6], 0xEF);
    a_byte_reader r(b);
    EXPECT_EQ(r.Read_U32BE(), 20u);
    EXPECT_EQ(r.Read_S16BE(), -300);
    EXPECT_EQ(r.Read_U16LE(), 0xBEEF);
    EXPECT_DOUBLE_EQ(r.Read_F64BE(), -2.5);
    EXPECT_EQ(r.Read_S32LE(), -123456);
    EXPECT_FALSE(r.Failed());
}

} // namespace
