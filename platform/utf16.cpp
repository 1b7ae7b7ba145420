#include "platform/utf16.h"

namespace tamrin::platform {

namespace {

// Decodes the character starting at s[i]: its value and length, or length 0 when malformed.
struct a_decoded {
    char32_t cp;
    size_t len;
};

a_decoded Decode_Utf8(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int more = c < 0x80                          ? 0
                     : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 1
                     : (c & 0xF0) == 0xE0              ? 2
                     : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 3
                                                       : -1;
    if (more < 0 || i + more >= s.size() + (more == 0)) return {0, 0};
    char32_t cp = more == 0 ? c : more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
    for (int k = 1; k <= more; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (d & 0x3F);
    }
    if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, 0};
    return {cp, size_t(more) + 1};
}

void Put_Utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u16string Utf8_To_Utf16(std::string_view s) {
    std::u16string out;
    size_t i = 0;
    while (i < s.size()) {
        a_decoded d = Decode_Utf8(s, i);
        if (d.len == 0) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (d.cp >= 0x10000) {
            d.cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (d.cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (d.cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(d.cp);
        }
        i += d.len;
    }
    return out;
}

bool Is_Valid_Utf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const a_decoded d = Decode_Utf8(s, i);
        if (d.len == 0) return false;
        i += d.len;
    }
    return true;
}

std::string Utf16_To_Utf8(std::u16string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        Put_Utf8(out, cp);
    }
    return out;
}

} // namespace tamrin::platform
