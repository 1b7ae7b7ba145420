// Reading the rows of the controls file: one row per line, `kind NAME "text" key=value ...`.
#include "tools/controls_compiler/controls_file.h"

#include <cctype>
#include <sstream>

namespace tamrin::tools::controls_compiler {

namespace {

const char* const KIND_WORDS[NROW_KINDS] = {"slider", "oneshot", "toggle", "grid", "custom"};

bool Is_Name(const std::string& s) {
    if (s.empty() || !(std::isupper(static_cast<unsigned char>(s[0])))) return false;
    for (char c : s)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '_'))
            return false;
    return true;
}

// Splits a line into words; a double-quoted text (no escapes) is one word, kept with its quotes.
bool Split(const std::string& line, std::vector<std::string>& words, std::string& problem) {
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        size_t j = i;
        if (line[i] == '"') {
            j = line.find('"', i + 1);
            if (j == std::string::npos) {
                problem = "a quoted text without its closing quote";
                return false;
            }
            ++j;
        } else {
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
                ++j;
        }
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return true;
}

} // namespace

std::vector<a_control_row> Parse_Controls(const std::string& text, std::vector<a_controls_error>& errors) {
    std::vector<a_control_row> rows;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string> words;
        std::string problem;
        if (!Split(line, words, problem)) {
            errors.push_back({number, problem});
            continue;
        }
        if (words.empty()) continue;
        a_control_row row;
        row.line = number;
        int kind = 0;
        while (kind < NROW_KINDS && words[0] != KIND_WORDS[kind])
            ++kind;
        if (kind == NROW_KINDS) {
            errors.push_back({number, "unknown row kind \"" + words[0] + "\""});
            continue;
        }
        row.kind = static_cast<a_row_kind>(kind);
        if (words.size() < 2 || !Is_Name(words[1])) {
            errors.push_back({number, "a row needs an upper-case name after its kind"});
            continue;
        }
        row.name = words[1];
        bool ok = true;
        for (size_t w = 2; w < words.size() && ok; ++w) {
            const std::string& word = words[w];
            if (word[0] == '"') {
                if (!row.text.empty()) ok = false, errors.push_back({number, "two quoted texts"});
                row.text = word.substr(1, word.size() - 2);
                continue;
            }
            const size_t eq = word.find('=');
            const std::string key = word.substr(0, eq);
            const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
            if (key.empty() || (eq != std::string::npos && value.empty())) {
                ok = false;
                errors.push_back({number, "\"" + word + "\" is not key=value"});
            } else if (!row.fields.emplace(key, value).second) {
                ok = false;
                errors.push_back({number, "\"" + key + "\" given twice"});
            }
        }
        if (ok) rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace tamrin::tools::controls_compiler
