#include "tools/strings_compiler/string_file.h"

#include <map>
#include <set>
#include <sstream>

#include "platform/utf16.h"

namespace tamrin::tools::strings_compiler {

namespace {

constexpr int MAX_TEXT = 255;
constexpr int MAX_INDEX = 9999;
constexpr int MAX_LANGUAGE = 19;
const std::set<int> BASES = {200, 300, 400, 500, 600, 800, 900, 1000, 1100};

// Reads a quoted text starting at s[pos] == '"'; answers false with a message on error.
bool Read_Quoted(const std::string& s, size_t pos, std::string& out, size_t& end, std::string& why) {
    out.clear();
    for (size_t i = pos + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            end = i + 1;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= s.size()) break;
        switch (s[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            why = std::string("unknown escape \\") + s[i];
            return false;
        }
    }
    why = "the text has no closing quote";
    return false;
}

bool Read_Int(const std::string& word, int& value) {
    if (word.empty() || word.size() > 6) return false;
    value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

a_string_file Parse_String_File(const std::string& name, const std::string& text,
                                std::vector<a_string_file_error>& errors) {
    a_string_file file;
    std::istringstream in(text);
    std::string line;
    int n = 0, base = -1;
    std::set<std::pair<int, int>> seen;
    auto error = [&](const std::string& m) { errors.push_back({name, n, m}); };
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t p = line.find_first_not_of(" \t");
        if (p == std::string::npos || line[p] == '#') continue;
        std::istringstream words(line.substr(p));
        std::string first;
        words >> first;
        int value = 0;
        if (first == "language") {
            std::string num;
            words >> num >> file.language_name;
            if (file.language >= 0)
                error("a second language line");
            else if (!Read_Int(num, value) || value > MAX_LANGUAGE || file.language_name.empty())
                error("expected: language NUMBER NAME, with NUMBER 0..19");
            else
                file.language = value;
        } else if (first == "list") {
            std::string num, rest;
            words >> num >> rest;
            if (!Read_Int(num, value) || !BASES.count(value) || !rest.empty())
                error("unknown list base " + num);
            else
                base = value;
        } else if (Read_Int(first, value)) {
            const size_t q = line.find('"', p);
            std::string textv, why;
            size_t end = 0;
            if (file.language < 0)
                error("an entry before the language line");
            else if (base < 0)
                error("an entry before any list line");
            else if (value < 1 || value > MAX_INDEX)
                error("entry number out of range 1..9999");
            else if (q == std::string::npos || line.find_first_not_of(" \t", p + first.size()) != q)
                error("expected a quoted text after the entry number");
            else if (!Read_Quoted(line, q, textv, end, why))
                error(why);
            else if (size_t c = line.find_first_not_of(" \t", end); c != std::string::npos && line[c] != '#')
                error("text after the closing quote");
            else if (textv.size() > MAX_TEXT)
                error("text longer than 255 bytes");
            else if (!platform::Is_Valid_Utf8(textv))
                error("text is not valid UTF-8");
            else if (!seen.insert({base, value}).second)
                error("entry " + first + " given twice");
            else
                file.entries.push_back(
                    {static_cast<int16_t>(base + file.language), static_cast<int16_t>(value), textv, n});
        } else {
            error("unknown line");
        }
    }
    if (file.language < 0) errors.push_back({name, 0, "the file has no language line"});
    return file;
}

void Check_String_Files(const std::vector<a_string_file>& files, const std::vector<std::string>& names,
                        std::vector<a_string_file_error>& errors) {
    std::map<int, size_t> by_language;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].language < 0) continue;
        auto [it, fresh] = by_language.insert({files[i].language, i});
        if (!fresh)
            errors.push_back(
                {names[i], 0,
                 "language " + std::to_string(files[i].language) + " is also given by " + names[it->second]});
    }
    if (!by_language.count(0)) errors.push_back({"", 0, "no English (language 0) file"});
}

} // namespace tamrin::tools::strings_compiler
