#include "layouts/template_name.h"

namespace tamrin::layouts {

const a_layout_texts& English_Layout_Texts() {
    static const a_layout_texts english{u"Plain paper", u"corner", u"landscape", u"portrait"};
    return english;
}

namespace {

std::string_view Up_To_Nul(std::string_view s) {
    const size_t nul = s.find('\0');
    return nul == std::string_view::npos ? s : s.substr(0, nul);
}

const std::u16string* Placeholder(char c, const a_layout_texts& texts) {
    switch (c) {
    case 'A':
        return &texts.plain_paper;
    case 'C':
        return &texts.corner;
    case 'L':
        return &texts.landscape;
    case 'P':
        return &texts.portrait;
    default:
        return nullptr;
    }
}

} // namespace

std::u16string Filter_Template_Name(std::string_view label, const a_layout_texts& texts) {
    label = Up_To_Nul(label);
    std::u16string out;
    for (size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        if (c == '@' && i + 1 < label.size()) {
            const char next = label[i + 1];
            if (const std::u16string* text = Placeholder(next, texts)) {
                out += *text;
                ++i;
                continue;
            }
            if (next == '2') {
                out += u'\u00BD';
                ++i;
                continue;
            }
        }
        out += c == '_' ? u' ' : static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    if (out.size() > MAX_LAYOUT_NAME) out.resize(MAX_LAYOUT_NAME);
    return out;
}

std::string Extract_Brand(std::string_view label) {
    label = Up_To_Nul(label);
    std::string brand(label.substr(0, label.find(' ')));
    for (char& c : brand)
        if (c == '_') c = ' ';
    return brand;
}

std::string Utf16_To_Utf8(std::u16string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace tamrin::layouts
