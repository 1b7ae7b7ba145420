#include "independent_reader.h"

namespace tamrin::tools::art_generator {

namespace indep {

namespace {

uint32_t BE(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

File Parse(const Bytes& f) {
    File out;
    if (f.size() < 14 || std::string(f.begin(), f.begin() + 4) != "[ED]" || BE(&f[4], 4) != 3 ||
        BE(&f[8], 4) != f.size()) {
        out.error = "bad header";
        return out;
    }
    const size_t n = BE(&f[12], 2);
    if (14 + 20 * n > f.size()) {
        out.error = "map past the end";
        return out;
    }
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* e = &f[14 + 20 * i];
        const Key k{int16_t(BE(e, 2)), int16_t(BE(e + 2, 2)), int16_t(BE(e + 4, 2)), int16_t(BE(e + 6, 2))};
        const int64_t pos = int32_t(BE(e + 8, 4)), len = int32_t(BE(e + 12, 4));
        if (pos < int64_t(14 + 20 * n) || len < 0 || pos + len > int64_t(f.size())) {
            out.error = "item outside the file";
            return out;
        }
        if (!out.items.empty() && !(out.items.back().first < k)) {
            out.error = "keys out of order";
            return out;
        }
        out.items.emplace_back(k, Bytes(f.begin() + pos, f.begin() + pos + len));
    }
    return out;
}

bool Unpack_Bits(const uint8_t* in, size_t len, size_t out_len, Bytes& out) {
    out.clear();
    size_t i = 0;
    while (out.size() < out_len) {
        const size_t piece_end = std::min(out_len, out.size() + 32000);
        while (out.size() < piece_end) {
            if (i >= len) return false;
            const int n = in[i++];
            if (n <= 127) {
                if (i + n + 1 > len || out.size() + n + 1 > piece_end) return false;
                out.insert(out.end(), in + i, in + i + n + 1);
                i += size_t(n) + 1;
            } else {
                const size_t count = size_t(257 - n);
                if (i >= len || out.size() + count > piece_end) return false;
                out.insert(out.end(), count, in[i++]);
            }
        }
    }
    return true;
}

bool Unlzw(const uint8_t* in, size_t len, size_t out_len, Bytes& out, LzwStats* stats) {
    out.clear();
    std::vector<Bytes> table(258);
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = Bytes{uint8_t(i)};
    size_t bitpos = 0;
    int width = 9;
    auto read = [&](int& code) {
        if (bitpos + size_t(width) > len * 8) return false;
        code = 0;
        for (int b = 0; b < width; ++b, ++bitpos)
            code = (code << 1) | ((in[bitpos / 8] >> (7 - bitpos % 8)) & 1);
        return true;
    };
    auto reset = [&] {
        table.resize(258);
        width = 9;
    };
    int code = 0, prev = -1;
    auto first_code = [&]() {
        if (!read(code) || code == 257) return false;
        if (code > 255) return false;
        out.push_back(uint8_t(code));
        prev = code;
        return true;
    };
    if (!first_code()) return out_len == 0;
    while (out.size() < out_len) {
        if (!read(code)) return false;
        if (code == 257) break;
        if (code == 256) {
            reset();
            if (stats) ++stats->clears;
            if (!first_code()) return false;
            continue;
        }
        Bytes s;
        if (size_t(code) < table.size()) {
            s = table[size_t(code)];
        } else if (size_t(code) == table.size()) {
            s = table[size_t(prev)];
            s.push_back(s[0]);
            if (stats) ++stats->kwkwk;
        } else {
            return false;
        }
        if (out.size() + s.size() > out_len) return false;
        out.insert(out.end(), s.begin(), s.end());
        if (table.size() >= 4096) return false;
        Bytes entry = table[size_t(prev)];
        entry.push_back(s[0]);
        table.push_back(std::move(entry));
        if (table.size() == (size_t(1) << width) && width < 12) ++width;
        if (stats) stats->max_width = std::max(stats->max_width, width);
        prev = code;
    }
    return out.size() == out_len;
}

bool Decode_Picture(const Bytes& item, Picture& pic, std::string& why) {
    if (item.size() < 8) {
        why = "short header";
        return false;
    }
    pic.rowbytes = int16_t(BE(&item[0], 2));
    pic.width = int16_t(BE(&item[2], 2));
    pic.height = int16_t(BE(&item[4], 2));
    pic.flags = item[6];
    pic.depth = item[7];
    if (pic.width < 1 || pic.height < 1 || (pic.depth != 8 && pic.depth != 16 && pic.depth != 32) ||
        pic.rowbytes < pic.width * pic.depth / 8 || pic.rowbytes >= 16384) {
        why = "bad header fields";
        return false;
    }
    const size_t need = size_t(pic.rowbytes) * size_t(pic.height);
    const uint8_t* data = item.data() + 8;
    const size_t avail = item.size() - 8;
    if (pic.flags & (1 << 5)) {
        pic.encoding = "jpeg";
        if (pic.depth != 32 || avail < 4 || data[0] != 0xFF || data[1] != 0xD8) {
            why = "not a JPEG stream";
            return false;
        }
        return true;
    }
    if (pic.flags & (1 << 2)) {
        pic.encoding = "packbits";
        if (avail < 4 || (data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24) != need) {
            why = "PackBits length differs";
            return false;
        }
        if (!Unpack_Bits(data + 4, avail - 4, need, pic.bits)) {
            why = "PackBits data";
            return false;
        }
        return true;
    }
    if (pic.flags & (1 << 4)) {
        pic.encoding = "lzw";
        if (avail < 4 || BE(data, 4) != need) {
            why = "LZW length differs";
            return false;
        }
        if (!Unlzw(data + 4, avail - 4, need, pic.bits)) {
            why = "LZW data";
            return false;
        }
        return true;
    }
    pic.encoding = "none";
    if (avail != need) {
        why = "plain data length";
        return false;
    }
    pic.bits.assign(data, data + need);
    return true;
}

} // namespace indep

} // namespace tamrin::tools::art_generator
