#include "tools/art_generator/pixel_codecs.h"

#include <algorithm>
#include <unordered_map>

namespace tamrin::tools::art_generator {

namespace {

constexpr size_t kPiece = 32000;

void PackBits_Piece(const uint8_t* p, size_t n, Bytes& out) {
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        while (i + run < n && run < 129 && p[i + run] == p[i])
            ++run;
        if (run >= 3 || (run == 2 && i + 2 == n)) {
            out.push_back(uint8_t(257 - run));
            out.push_back(p[i]);
            i += run;
            continue;
        }
        // Literal: up to 128 bytes, ending before the next run of three.
        size_t j = i;
        while (j < n && j - i < 128) {
            if (j + 2 < n && p[j] == p[j + 1] && p[j] == p[j + 2]) break;
            ++j;
        }
        if (j == i) j = i + 1;
        out.push_back(uint8_t(j - i - 1));
        out.insert(out.end(), p + i, p + j);
        i = j;
    }
}

// Writes codes most significant bit first.
class BitWriter {
  public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void put(uint32_t code, int width) {
        acc_ = (acc_ << width) | code;
        bits_ += width;
        while (bits_ >= 8) {
            out_.push_back(uint8_t(acc_ >> (bits_ - 8)));
            bits_ -= 8;
        }
        acc_ &= (1u << bits_) - 1;
    }
    void flush() {
        if (bits_ > 0) out_.push_back(uint8_t(acc_ << (8 - bits_)));
        bits_ = 0;
        acc_ = 0;
    }

  private:
    Bytes& out_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

constexpr uint32_t kClear = 256, kEnd = 257, kFirstFree = 258;

// Tracks the code width a decoder uses: it adds one entry for every code after the first since
// the last clear, and widens when its next free entry reaches 2^width.
struct DecoderWidth {
    uint32_t next_free = kFirstFree;
    int width = 9;
    bool first = true;
    void after_code() {
        if (first) {
            first = false;
            return;
        }
        ++next_free;
        if (next_free == (1u << width) && width < 12) ++width;
    }
    void reset() { *this = DecoderWidth{}; }
};

} // namespace

Bytes PackBits_Encode(const Bytes& in) {
    Bytes out;
    for (size_t at = 0; at < in.size(); at += kPiece)
        PackBits_Piece(in.data() + at, std::min(kPiece, in.size() - at), out);
    return out;
}

Bytes LZW_Encode(const Bytes& in, int clear_every) {
    Bytes out;
    BitWriter bits(out);
    DecoderWidth dec;
    // Table of strings as (prefix code, byte) → code.
    std::unordered_map<uint32_t, uint32_t> table;
    uint32_t next_free = kFirstFree;
    int codes_since_clear = 0;

    auto emit = [&](uint32_t code) {
        bits.put(code, dec.width);
        dec.after_code();
        ++codes_since_clear;
    };
    auto clear = [&]() {
        bits.put(kClear, dec.width);
        dec.reset();
        table.clear();
        next_free = kFirstFree;
        codes_since_clear = 0;
    };

    if (in.empty()) {
        bits.put(kEnd, dec.width);
        bits.flush();
        return out;
    }
    uint32_t w = in[0];
    for (size_t i = 1; i < in.size(); ++i) {
        const uint32_t k = in[i];
        const uint32_t pair = (w << 8) | k;
        auto it = table.find(pair);
        if (it != table.end()) {
            w = it->second;
            continue;
        }
        emit(w);
        // The decoder's table trails ours by one entry; stop short of its 4,096 codes.
        if (next_free < 4093 && !(clear_every > 0 && codes_since_clear >= clear_every)) {
            table.emplace(pair, next_free++);
        } else {
            clear();
        }
        w = k;
    }
    emit(w);
    bits.put(kEnd, dec.width);
    bits.flush();
    return out;
}

} // namespace tamrin::tools::art_generator
