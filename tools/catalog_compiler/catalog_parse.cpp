#include "tools/catalog_compiler/catalog_text.h"

#include <cctype>
#include <charconv>
#include <cstring>

using namespace tamrin::layouts;

namespace tamrin::tools::catalog_compiler {

namespace {

enum a_tok_kind { TOK_END, TOK_PUNCT, TOK_STRING, TOK_NUMBER, TOK_IDENT, TOK_BAD };

struct a_token {
    a_tok_kind kind = TOK_END;
    std::string_view text; // without the quotes for strings
    int line = 0;
    bool line_start = false; // first token on its line
};

// Splits layout text into tokens; "(* ... *)" comments and white space separate them.
class a_lexer {
  public:
    explicit a_lexer(std::string_view text) : s_(text) {}

    a_token Next() {
        bool fresh_line = (pos_ == 0);
        for (;;) {
            while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) {
                if (s_[pos_] == '\n') {
                    ++line_;
                    fresh_line = true;
                }
                ++pos_;
            }
            if (s_.substr(pos_, 2) != "(*") break;
            const size_t end = s_.find("*)", pos_ + 2);
            const size_t stop = end == std::string_view::npos ? s_.size() : end + 2;
            for (size_t i = pos_; i < stop; ++i)
                if (s_[i] == '\n') {
                    ++line_;
                    fresh_line = true;
                }
            pos_ = stop;
        }
        a_token t;
        t.line = line_;
        t.line_start = fresh_line;
        if (pos_ >= s_.size()) return t;
        const char c = s_[pos_];
        if (c == '{' || c == '}' || c == ',') {
            t.kind = TOK_PUNCT;
            t.text = s_.substr(pos_++, 1);
        } else if (c == '"') {
            const size_t end = s_.find_first_of("\"\n", pos_ + 1);
            if (end == std::string_view::npos || s_[end] != '"') {
                t.kind = TOK_BAD;
                t.text = "unterminated text";
                pos_ = end == std::string_view::npos ? s_.size() : end;
            } else {
                t.kind = TOK_STRING;
                t.text = s_.substr(pos_ + 1, end - pos_ - 1);
                pos_ = end + 1;
            }
        } else if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) {
            t.kind = TOK_NUMBER;
            t.text = Take_While([](char ch) {
                return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == '+';
            });
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            t.kind = TOK_IDENT;
            t.text =
                Take_While([](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; });
        } else {
            t.kind = TOK_BAD;
            t.text = s_.substr(pos_++, 1);
        }
        return t;
    }

  private:
    template <class F> std::string_view Take_While(F pred) {
        const size_t start = pos_;
        while (pos_ < s_.size() && pred(s_[pos_]))
            ++pos_;
        return s_.substr(start, pos_ - start);
    }

    std::string_view s_;
    size_t pos_ = 0;
    int line_ = 1;
};

struct a_syntax_error {
    int line;
    std::string message;
};

class a_row_parser {
  public:
    explicit a_row_parser(std::string_view text) : lex_(text) { Advance(); }

    bool At_End() const { return tok_.kind == TOK_END; }
    const a_token& Current() const { return tok_; }

    // Skips to the next "{" that starts a line (the start of the next row).
    void Resync() {
        Advance();
        while (!At_End() && !(tok_.line_start && Is_Punct("{")))
            Advance();
    }

    // Parses one row into rec; false with err set on a syntax error.
    bool Row(a_ctemplate& rec, a_syntax_error& err) {
        err_ = &err;
        rec = a_ctemplate{};
        if (!Expect("{")) return false;
        std::string_view s;
        if (!String(s) || !Fixed_Text(s, rec.sort, SORTKEY_LEN, "sort key")) return false;
        if (!Expect(",") || !String(s) || !Fixed_Text(s, rec.label, LABEL_LEN, "label")) return false;
        if (!Expect(",") || !Platforms(rec.platforms) || !Expect(",")) return false;
        if (!Flag_Set("a_template_flag_set", Find_Template_Flag_Id, rec.tflags)) return false;
        if (!Expect(",") || !Expect("{") || !Real(rec.papersize.x) || !Expect(",") ||
            !Real(rec.papersize.y) || !Expect("}") || !Expect(",") || !Card(rec.nunits) || !Expect(",") ||
            !Expect("{"))
            return false;
        for (int g = 0; g < MAXCUNITS; ++g) {
            if (g > 0 && !Expect(",")) return false;
            if (!Section(rec.units[g])) return false;
        }
        if (!Expect("}") || !Expect("}")) return false;
        if (Is_Punct(",")) Advance();
        return true;
    }

  private:
    void Advance() { tok_ = lex_.Next(); }
    bool Is_Punct(const char* p) const { return tok_.kind == TOK_PUNCT && tok_.text == p; }

    bool Fail(const std::string& what) {
        std::string got = tok_.kind == TOK_END ? "the end of the file" : "\"" + std::string(tok_.text) + "\"";
        if (tok_.kind == TOK_BAD && tok_.text.size() > 1) got = std::string(tok_.text);
        *err_ = {tok_.line, "expected " + what + ", found " + got};
        return false;
    }

    bool Expect(const char* p) {
        if (!Is_Punct(p)) return Fail(std::string("\"") + p + "\"");
        Advance();
        return true;
    }

    bool String(std::string_view& out) {
        if (tok_.kind != TOK_STRING) return Fail("a quoted text");
        out = tok_.text;
        Advance();
        return true;
    }

    bool Ident(std::string_view& out) {
        if (tok_.kind != TOK_IDENT) return Fail("a name");
        out = tok_.text;
        Advance();
        return true;
    }

    bool Fixed_Text(std::string_view s, char* dst, int cap, const char* what) {
        if (s.size() > static_cast<size_t>(cap)) {
            *err_ = {tok_.line, std::string(what) + " \"" + std::string(s) + "\" is longer than " +
                                    std::to_string(cap) + " characters"};
            return false;
        }
        std::memcpy(dst, s.data(), s.size());
        return true;
    }

    bool Real(float& out) {
        if (tok_.kind != TOK_NUMBER) return Fail("a number");
        const char* b = tok_.text.data();
        const char* e = b + tok_.text.size();
        if (*b == '+') ++b;
        auto [p, ec] = std::from_chars(b, e, out, std::chars_format::fixed);
        if (ec != std::errc() || p != e) return Fail("a number");
        Advance();
        return true;
    }

    bool Card(uint32_t& out) {
        if (tok_.kind != TOK_NUMBER) return Fail("a whole number");
        const char* b = tok_.text.data();
        const char* e = b + tok_.text.size();
        auto [p, ec] = std::from_chars(b, e, out);
        if (ec != std::errc() || p != e) return Fail("a whole number from 0 to 4294967295");
        Advance();
        return true;
    }

    bool Platforms(uint8_t& out) {
        std::string_view id;
        const a_token at = tok_;
        if (!Ident(id)) return false;
        if (id == "BOTH")
            out = Flag_Bit(PLATFORM_MAC) | Flag_Bit(PLATFORM_WIN);
        else if (id == "WIN")
            out = Flag_Bit(PLATFORM_WIN);
        else if (id == "MAC")
            out = Flag_Bit(PLATFORM_MAC);
        else {
            *err_ = {at.line, "unknown platform set \"" + std::string(id) + "\""};
            return false;
        }
        return true;
    }

    bool Flag_Set(const char* set_name, int (*find)(std::string_view), uint32_t& out) {
        std::string_view id;
        const a_token at = tok_;
        if (!Ident(id)) return false;
        if (id != set_name) {
            *err_ = {at.line, "expected " + std::string(set_name)};
            return false;
        }
        if (!Expect("{")) return false;
        bool first = true;
        while (!Is_Punct("}")) {
            if (!first && !Expect(",")) return false;
            const a_token flag_tok = tok_;
            if (!Ident(id)) return false;
            const int flag = find(id);
            if (flag < 0) {
                *err_ = {flag_tok.line, "unknown flag \"" + std::string(id) + "\""};
                return false;
            }
            out |= Flag_Bit(flag);
            first = false;
        }
        Advance();
        return true;
    }

    bool Section(a_cunit& u) {
        if (tok_.kind == TOK_IDENT && tok_.text == "EMPTY_UNIT") {
            Advance();
            return true;
        }
        if (!Expect("{")) return false;
        std::string_view id;
        const a_token kind_tok = tok_;
        if (!Ident(id)) return false;
        const int kind = Find_Unit_Kind_Id(id);
        if (kind < 0) {
            *err_ = {kind_tok.line, "unknown unit kind \"" + std::string(id) + "\""};
            return false;
        }
        u.kind = static_cast<uint8_t>(kind);
        if (!Expect(",") || !Flag_Set("a_unit_flag_set", Find_Unit_Flag_Id, u.uflags)) return false;
        if (!Expect(",") || !Card(u.nx) || !Expect(",") || !Card(u.ny)) return false;
        float* const reals[] = {&u.bboxleft, &u.bboxtop,   &u.bboxwidth, &u.bboxheight, &u.pitchx,
                                &u.pitchy,   &u.bleedleft, &u.bleedtop,  &u.bleedright, &u.bleedbottom,
                                &u.meas[0],  &u.meas[1],   &u.meas[2],   &u.meas[3]};
        for (float* r : reals)
            if (!Expect(",") || !Real(*r)) return false;
        return Expect("}");
    }

    a_lexer lex_;
    a_token tok_;
    a_syntax_error* err_ = nullptr;
};

} // namespace

void Parse_Layout_Text(std::string_view text, const std::string& file, std::vector<a_catalog_row>& rows,
                       std::vector<a_catalog_error>& errors) {
    a_row_parser p(text);
    while (!p.At_End()) {
        a_catalog_row row;
        row.file = file;
        row.line = p.Current().line;
        a_syntax_error err{};
        if (p.Row(row.rec, err)) {
            rows.push_back(row);
        } else {
            errors.push_back({file, err.line, err.message});
            p.Resync();
        }
    }
}

} // namespace tamrin::tools::catalog_compiler
