#include "art/pixt_expand.h"
#include "tests/art/art_image.h"

#include <gtest/gtest.h>

using namespace tamrin::art;

namespace {

constexpr uint8_t GUARD = 0xEE;

// Expands into a buffer followed by guard bytes; answers the result and checks the guards.
struct a_expand_result {
    bool ok;
    std::vector<uint8_t> out;
};

template <typename F>
a_expand_result Expand_Guarded(F expand, const std::vector<uint8_t>& in, size_t out_len) {
    std::vector<uint8_t> buf(out_len + 16, GUARD);
    bool ok = expand(in.data(), in.size(), buf.data(), out_len);
    for (size_t i = out_len; i < buf.size(); ++i)
        EXPECT_EQ(buf[i], GUARD) << "written past the output at " << i;
    buf.resize(out_len);
    return {ok, buf};
}

std::vector<uint8_t> Repeat(int value, size_t n) {
    return std::vector<uint8_t>(n, uint8_t(value));
}

// A header byte followed by n copies of a value.
std::vector<uint8_t> Headed(int head, int value, size_t n) {
    std::vector<uint8_t> v(n + 1, uint8_t(value));
    v[0] = uint8_t(head);
    return v;
}

std::vector<uint8_t> Packed(std::initializer_list<std::pair<int, int>> codes) {
    a_code_packer p;
    for (auto [code, width] : codes)
        p.Put(code, width);
    return p.bytes;
}

} // namespace

TEST(Expand_RLE, hand_made_streams) {
    // catches: wrong run counts (128 must give 129 copies), literal lengths, or a bad stream accepted
    struct {
        const char* what;
        std::vector<uint8_t> in;
        size_t out_len;
        bool ok;
        std::vector<uint8_t> want;
    } rows[] = {
        {"literal of 3", {2, 'a', 'b', 'c'}, 3, true, {'a', 'b', 'c'}},
        {"run 255 gives 2", {255, 'x', 0, 'y'}, 3, true, {'x', 'x', 'y'}},
        {"run 128 gives 129", {128, 7}, 129, true, Repeat(7, 129)},
        {"literal of 128", Headed(127, 5, 128), 128, true, Repeat(5, 128)},
        {"input ends in a literal", {3, 'a', 'b'}, 4, false, {}},
        {"input ends before a run byte", {200}, 57, false, {}},
        {"input ends before the output", {0, 'a'}, 2, false, {}},
        {"run passes the end of the output", {253, 'z'}, 3, false, {}},
        {"literal passes the end of the output", {4, 1, 2, 3, 4, 5}, 3, false, {}},
        {"nothing to produce", {}, 0, true, {}},
    };
    for (const auto& r : rows) {
        a_expand_result got = Expand_Guarded(Expand_RLE, r.in, r.out_len);
        EXPECT_EQ(got.ok, r.ok) << r.what;
        if (r.ok) {
            EXPECT_EQ(got.out, r.want) << r.what;
        }
    }
}

TEST(Expand_RLE, pieces_of_32000_bytes) {
    // catches: a run allowed across the end of a piece, or the second piece decoded at the wrong place
    std::vector<uint8_t> in;
    for (int i = 0; i < 248; ++i)
        in.insert(in.end(), {128, uint8_t(i)}); // 248 × 129 = 31,992
    in.insert(in.end(), {249, 0xAA});           // 8 more: piece full
    in.insert(in.end(), {255, 0xBB});           // second piece
    a_expand_result got = Expand_Guarded(Expand_RLE, in, RLE_PIECE + 2);
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.out[31991], 247);
    EXPECT_EQ(got.out[31999], 0xAA);
    EXPECT_EQ(got.out[32000], 0xBB);
    EXPECT_EQ(got.out[32001], 0xBB);

    in[in.size() - 4] = 248; // 9 copies: one byte past the first piece
    EXPECT_FALSE(Expand_Guarded(Expand_RLE, in, RLE_PIECE + 2).ok);
}

TEST(Expand_LZW, hand_made_streams) {
    // catches: KwKwK codes, the clear code, end code handling and codes above the next free entry
    struct {
        const char* what;
        std::vector<uint8_t> in;
        size_t out_len;
        bool ok;
        std::vector<uint8_t> want;
    } rows[] = {
        {"bytes", Packed({{'a', 9}, {'b', 9}, {LZW_END, 9}}), 2, true, {'a', 'b'}},
        {"known entry", Packed({{'a', 9}, {'b', 9}, {258, 9}, {LZW_END, 9}}), 4, true, {'a', 'b', 'a', 'b'}},
        {"code equal to next free", Packed({{'a', 9}, {258, 9}, {LZW_END, 9}}), 3, true, {'a', 'a', 'a'}},
        // 259 is the next free entry after "ab" was made: the string of b plus its first byte
        {"new code after a made entry",
         Packed({{'a', 9}, {'b', 9}, {259, 9}, {LZW_END, 9}}),
         4,
         true,
         {'a', 'b', 'b', 'b'}},
        {"clear resets the table",
         Packed({{'a', 9}, {'b', 9}, {LZW_CLEAR, 9}, {'c', 9}, {258, 9}, {LZW_END, 9}}),
         5,
         true,
         {'a', 'b', 'c', 'c', 'c'}},
        {"clear first", Packed({{LZW_CLEAR, 9}, {'q', 9}, {LZW_END, 9}}), 1, true, {'q'}},
        {"code above next free", Packed({{'a', 9}, {259, 9}, {LZW_END, 9}}), 3, false, {}},
        {"first code not a byte", Packed({{300, 9}, {LZW_END, 9}}), 1, false, {}},
        {"end before the output is full", Packed({{'a', 9}, {LZW_END, 9}}), 2, false, {}},
        {"input ends without end code", Packed({{'a', 9}}), 2, false, {}},
        {"string passes the end of the output", Packed({{'a', 9}, {'b', 9}, {258, 9}}), 3, false, {}},
    };
    for (const auto& r : rows) {
        a_expand_result got = Expand_Guarded(Expand_LZW, r.in, r.out_len);
        EXPECT_EQ(got.ok, r.ok) << r.what;
        if (r.ok) {
            EXPECT_EQ(got.out, r.want) << r.what;
        }
    }
}

TEST(Expand_LZW, width_grows_to_ten_bits_and_clear_returns_to_nine) {
    // catches: the code width changed one code early or late, or not reset by the clear code
    a_code_packer p;
    std::vector<uint8_t> want;
    for (int i = 0; i <= 254; ++i) { // the 255th code makes entry 511: next free 512
        p.Put(i, 9);
        want.push_back(uint8_t(i));
    }
    p.Put(258, 10); // entry 258 = bytes 0, 1
    want.insert(want.end(), {0, 1});
    p.Put(LZW_CLEAR, 10);
    p.Put('x', 9);
    p.Put(258, 9);
    want.insert(want.end(), {'x', 'x', 'x'});
    p.Put(LZW_END, 9);
    a_expand_result got = Expand_Guarded(Expand_LZW, p.bytes, want.size());
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.out, want);
}

TEST(Expand_LZW, full_table_stops_taking_entries) {
    // catches: entries written past the end of the 12-bit table by a stream without clear codes
    a_code_packer p;
    std::vector<uint8_t> want;
    // Code i adds entry 257 + i; the width grows when the next free entry reaches 512, 1024, 2048.
    for (int i = 0; i <= 3900; ++i) {
        int width = i <= 254 ? 9 : i <= 766 ? 10 : i <= 1790 ? 11 : 12;
        p.Put(i % 256, width);
        want.push_back(uint8_t(i % 256));
    }
    p.Put(4095, 12); // the last entry: made by code 3838 from codes 3837 and 3838
    want.insert(want.end(), {3837 % 256, 3838 % 256});
    p.Put(LZW_END, 12);
    a_expand_result got = Expand_Guarded(Expand_LZW, p.bytes, want.size());
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.out, want);
}
