#include "platform/headless/script.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sstream>

#include "platform/host.h"
#include "platform/keys.h"

namespace tamrin::platform::headless {

namespace {

struct a_key_name {
    const char* name;
    bool is_char;
    uint8_t virtcode;
    uint16_t unicode;
    bool keypad;
};

// Keys that type a character arrive as characters; the others as special keys.
const a_key_name k_key_names[] = {
    {"Return", true, VKEY_RETURN, 13, false},     {"Enter", true, VKEY_PAD_RETURN, 13, true},
    {"Escape", true, VKEY_ESCAPE, 27, false},     {"Tab", true, VKEY_TAB, 9, false},
    {"Backspace", true, VKEY_BACK, 8, false},     {"Space", true, VKEY_SPACE, 32, false},
    {"Delete", false, VKEY_DELETE, 0, false},     {"Left", false, VKEY_LEFT, 0, false},
    {"Right", false, VKEY_RIGHT, 0, false},       {"Up", false, VKEY_UP, 0, false},
    {"Down", false, VKEY_DOWN, 0, false},         {"Home", false, VKEY_HOME, 0, false},
    {"End", false, VKEY_END, 0, false},           {"PageUp", false, VKEY_PAGEUP, 0, false},
    {"PageDown", false, VKEY_PAGEDOWN, 0, false},
};

bool Equal_NoCase(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) && strncasecmp(a.c_str(), b, a.size()) == 0;
}

// A number within [lo, hi]; the whole word must be digits (an optional leading minus).
bool Parse_Int(const std::string& w, long lo, long hi, long& out) {
    if (w.empty() || w.size() > 11) return false;
    char* end = nullptr;
    long v = std::strtol(w.c_str(), &end, 10);
    if (*end != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

} // namespace

uint8_t Script_Char_Virtcode(uint16_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint8_t>(c);
    static const char k_punct[] = "=+-_,<.>/?;:'\"[{]}\\|`~";
    static const uint8_t k_codes[] = {
        VKEY_EQUALS,    VKEY_EQUALS,    VKEY_MINUS,    VKEY_MINUS,    VKEY_COMMA,     VKEY_COMMA,
        VKEY_PERIOD,    VKEY_PERIOD,    VKEY_SLASH,    VKEY_SLASH,    VKEY_SEMICOLON, VKEY_SEMICOLON,
        VKEY_QUOTE,     VKEY_QUOTE,     VKEY_LBRACKET, VKEY_LBRACKET, VKEY_RBRACKET,  VKEY_RBRACKET,
        VKEY_BACKSLASH, VKEY_BACKSLASH, VKEY_GRAVE,    VKEY_GRAVE};
    if (c == ' ') return VKEY_SPACE;
    for (size_t i = 0; k_punct[i]; ++i)
        if (k_punct[i] == c) return k_codes[i];
    return 0;
}

namespace {

bool Parse_Key(const std::string& name, a_script_step& s) {
    for (const a_key_name& k : k_key_names) {
        if (Equal_NoCase(name, k.name)) {
            s.is_char = k.is_char;
            s.virtcode = k.virtcode;
            s.unicode = k.unicode;
            s.keypad = k.keypad;
            return true;
        }
    }
    long f = 0;
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f') && Parse_Int(name.substr(1), 1, 15, f)) {
        s.virtcode = static_cast<uint8_t>(VKEY_F1 + f - 1);
        return true;
    }
    std::u16string u = Script_Utf16(name);
    if (u.size() != 1) return false;
    s.is_char = true;
    s.unicode = u[0];
    s.virtcode = Script_Char_Virtcode(u[0]);
    return true;
}

// Trailing "shift" / "option" words of click, drag, key.
bool Parse_Mods(const std::vector<std::string>& w, size_t from, uint8_t& mods) {
    for (size_t i = from; i < w.size(); ++i) {
        if (Equal_NoCase(w[i], "shift"))
            mods |= HOSTMOD_SHIFT;
        else if (Equal_NoCase(w[i], "option"))
            mods |= HOSTMOD_CTRL;
        else
            return false;
    }
    return true;
}

bool Parse_Points(const std::vector<std::string>& w, size_t n, a_script_step& s) {
    long v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < n; ++i)
        if (w.size() <= i + 1 || !Parse_Int(w[i + 1], -32768, 32767, v[i])) return false;
    s.h1 = static_cast<int16_t>(v[0]);
    s.v1 = static_cast<int16_t>(v[1]);
    s.h2 = static_cast<int16_t>(v[2]);
    s.v2 = static_cast<int16_t>(v[3]);
    return true;
}

// The rest of the line after its first word, without the blanks that separate them.
std::string Rest_Of_Line(const std::string& line, const std::string& first) {
    size_t p = line.find(first) + first.size();
    if (p < line.size()) ++p; // the one separating blank
    return line.substr(p);
}

bool Parse_Line(const std::string& line, const std::vector<std::string>& w, a_script_step& s) {
    const std::string& cmd = w[0];
    long n = 0, m = 0;
    if (cmd == "click" || cmd == "hover") {
        s.op = cmd == "click" ? SCRIPT_CLICK : SCRIPT_HOVER;
        return Parse_Points(w, 2, s) && Parse_Mods(w, 3, s.mods) && (s.op == SCRIPT_CLICK || w.size() == 3);
    }
    if (cmd == "drag") {
        s.op = SCRIPT_DRAG;
        return Parse_Points(w, 4, s) && Parse_Mods(w, 5, s.mods);
    }
    if (cmd == "key") {
        s.op = SCRIPT_KEY;
        return w.size() >= 2 && Parse_Key(w[1], s) && Parse_Mods(w, 2, s.mods);
    }
    if (cmd == "type") {
        s.op = SCRIPT_TYPE;
        s.text = Rest_Of_Line(line, cmd);
        return !s.text.empty();
    }
    if (cmd == "menu") {
        s.op = SCRIPT_MENU;
        if (w.size() != 3 || !Parse_Int(w[1], 0, 32760, n) || n % 20 != 0 || !Parse_Int(w[2], 1, 19, m))
            return false;
        s.menu_id = static_cast<int16_t>(n + m);
        return true;
    }
    if (cmd == "idle") {
        s.op = SCRIPT_IDLE;
        if (w.size() != 2 || !Parse_Int(w[1], 0, 1000000, n)) return false;
        s.count = static_cast<int32_t>(n);
        return true;
    }
    if (cmd == "answer" || cmd == "screenshot" || cmd == "drop") {
        s.op = cmd == "answer" ? SCRIPT_ANSWER : cmd == "drop" ? SCRIPT_DROP : SCRIPT_SCREENSHOT;
        s.text = Rest_Of_Line(line, cmd);
        return !s.text.empty();
    }
    if (cmd == "quit") {
        s.op = SCRIPT_QUIT;
        return w.size() == 1;
    }
    return false;
}

} // namespace

bool Script_Parse(const std::string& text, std::vector<a_script_step>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        std::vector<std::string> words;
        std::istringstream ws(line);
        for (std::string w; ws >> w;)
            words.push_back(w);
        a_script_step s;
        s.line = number;
        if (!Parse_Line(line, words, s)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        steps.push_back(s);
    }
    return true;
}

std::u16string Script_Utf16(const std::string& utf8) {
    std::u16string out;
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(utf8[i + k]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const char32_t k_min[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < k_min[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\xFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

} // namespace tamrin::platform::headless
