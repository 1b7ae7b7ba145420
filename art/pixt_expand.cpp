#include "art/pixt_expand.h"

#include <algorithm>
#include <cstring>

namespace tamrin::art {

namespace {

// Decodes one piece: exactly `want` bytes. Advances `in`.
bool Expand_RLE_Piece(const uint8_t*& in, const uint8_t* in_end, uint8_t* out, size_t want) {
    size_t done = 0;
    while (done < want) {
        if (in >= in_end) return false;
        unsigned n = *in++;
        if (n <= 127) {
            size_t count = n + 1;
            if (count > want - done || count > size_t(in_end - in)) return false;
            std::memcpy(out + done, in, count);
            in += count;
            done += count;
        } else {
            size_t count = 257 - n;
            if (count > want - done || in >= in_end) return false;
            std::memset(out + done, *in++, count);
            done += count;
        }
    }
    return true;
}

// Reads codes of a given width, most significant bit first.
struct a_code_reader {
    const uint8_t* in;
    size_t in_len;
    size_t bitpos = 0;

    // −1 when fewer than `width` bits remain.
    int Next(int width) {
        if (bitpos + size_t(width) > in_len * 8) return -1;
        int code = 0;
        for (int i = 0; i < width; ++i, ++bitpos) {
            int bit = (in[bitpos >> 3] >> (7 - (bitpos & 7))) & 1;
            code = (code << 1) | bit;
        }
        return code;
    }
};

struct a_lzw_table {
    uint16_t parent[LZW_TABLE_SIZE];
    uint8_t suffix[LZW_TABLE_SIZE];
    uint8_t first[LZW_TABLE_SIZE]; // first byte of the entry's string
    uint16_t length[LZW_TABLE_SIZE];
};

} // namespace

bool Expand_RLE(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_len) {
    const uint8_t* in_end = in + in_len;
    for (size_t at = 0; at < out_len; at += RLE_PIECE) {
        if (!Expand_RLE_Piece(in, in_end, out + at, std::min(RLE_PIECE, out_len - at))) return false;
    }
    return true;
}

bool Expand_LZW(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_len) {
    static thread_local a_lzw_table t;
    for (int i = 0; i < 256; ++i) {
        t.suffix[i] = t.first[i] = uint8_t(i);
        t.length[i] = 1;
    }
    a_code_reader r{in, in_len};
    size_t done = 0;
    int width = 9, next_free = LZW_FIRST_FREE, prev = -1;
    while (done < out_len) {
        int code = r.Next(width);
        if (code < 0 || code == LZW_END) return false; // the stream ended short
        if (code == LZW_CLEAR) {
            width = 9;
            next_free = LZW_FIRST_FREE;
            prev = -1;
            continue;
        }
        if (prev < 0) { // the first code of a table is a single byte
            if (code > 255) return false;
            out[done++] = uint8_t(code);
            prev = code;
            continue;
        }
        if (code > next_free || (code == next_free && next_free >= LZW_TABLE_SIZE)) return false;
        // The string of `code`, or for the entry not yet made, prev's string plus its first byte.
        int source = code < next_free ? code : prev;
        uint8_t c = t.first[source];
        size_t len = t.length[source] + (code == next_free ? 1 : 0);
        if (len > out_len - done) return false;
        size_t at = done + t.length[source];
        for (int k = source; k >= 0;) {
            out[--at] = t.suffix[k];
            k = k < 256 ? -1 : t.parent[k];
        }
        if (code == next_free) out[done + len - 1] = c;
        done += len;
        if (next_free < LZW_TABLE_SIZE) {
            t.parent[next_free] = uint16_t(prev);
            t.suffix[next_free] = c;
            t.first[next_free] = t.first[prev];
            t.length[next_free] = uint16_t(t.length[prev] + 1);
            ++next_free;
            if (next_free == (1 << width) && width < LZW_MAX_WIDTH) ++width;
        }
        prev = code;
    }
    return true;
}

} // namespace tamrin::art
