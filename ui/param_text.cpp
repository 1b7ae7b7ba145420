#include "ui/param_text.h"

#include "ui/string_list.h"

namespace tamrin::ui {

namespace {

std::string gparam_strings[4];

} // namespace

void Cut_Utf8(std::string& s, size_t n) {
    if (s.size() <= n) return;
    size_t cut = n;
    // Step back over continuation bytes to the start of the character that would be split.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    s.resize(cut);
}

void Param_Text(const std::string& p0, const std::string& p1, const std::string& p2, const std::string& p3) {
    const std::string* in[4] = {&p0, &p1, &p2, &p3};
    for (int i = 0; i < 4; ++i) {
        gparam_strings[i] = *in[i];
        Cut_Utf8(gparam_strings[i], MAX_STR255);
    }
}

void Param_Set(int n, const std::string& text) {
    if (n < 0 || n > 3) return;
    gparam_strings[n] = text;
    Cut_Utf8(gparam_strings[n], MAX_STR255);
}

void Param_Reset() {
    for (auto& p : gparam_strings)
        p.clear();
}

void Do_Param_Text(std::string& msg) {
    if (msg.find('^') == std::string::npos) return;
    std::string out;
    for (size_t i = 0; i < msg.size(); ++i) {
        if (msg[i] == '^' && i + 1 < msg.size() && msg[i + 1] >= '0' && msg[i + 1] <= '3') {
            out += gparam_strings[msg[i + 1] - '0'];
            ++i;
        } else {
            out += msg[i];
        }
    }
    Cut_Utf8(out, MAX_STR255);
    msg = std::move(out);
}

bool Do_Substitutions(std::string& ss) {
    std::string out;
    bool any = false;
    for (size_t i = 0; i < ss.size(); ++i) {
        int16_t entry = 0;
        if (ss[i] == '@' && i + 1 < ss.size()) {
            switch (ss[i + 1]) {
            case 'P':
            case 'p':
                entry = FILES_PRODUCT;
                break;
            case 'C':
            case 'c':
                entry = FILES_MAKER;
                break;
            case 'U':
            case 'u':
                entry = FILES_MAKER_WEB;
                break;
            default:
                break;
            }
        }
        if (entry) {
            out += Get_Translated_Raw(STRL_FILES, entry);
            any = true;
            ++i;
        } else {
            out += ss[i];
        }
    }
    ss = std::move(out);
    return any;
}

} // namespace tamrin::ui
