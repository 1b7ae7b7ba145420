#include "tools/catalog_compiler/catalog_text.h"

#include <cmath>
#include <cstring>
#include <map>

using namespace tamrin::layouts;

namespace tamrin::tools::catalog_compiler {

namespace {

// Paper that a project file can hold (its reader accepts 50..1000 mm).
constexpr float MIN_PAPER = 50.0f, MAX_PAPER = 1000.0f;

struct a_row_checker {
    const a_catalog_row& row;
    std::vector<a_catalog_error>& errors;

    void Error(const std::string& message) { errors.push_back({row.file, row.line, message}); }

    void Text_Field(const char* s, int cap, const char* what, bool allow_quote_free_only) {
        int n = 0;
        while (n < cap && s[n])
            ++n;
        if (n == 0) Error(std::string(what) + " is empty");
        for (int i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c < 32 || c > 126 || (allow_quote_free_only && c == '"')) {
                Error(std::string(what) + " holds a character that is not printable ASCII");
                return;
            }
        }
    }

    void Group(int g, const a_cunit& u, bool inches) {
        const std::string at = "section " + std::to_string(g + 1) + ": ";
        if (u.kind == UNIT_EMPTY) Error(at + "a used section has no kind");
        if (u.nx == 0 || u.ny == 0) Error(at + "counts must be at least 1");
        if (u.nx > MAXNUNITS || u.ny > MAXNUNITS) Error(at + "counts beyond " + std::to_string(MAXNUNITS));
        if (Has_Flag(u.uflags, UNIT_SHORTODD) && u.nx < 2)
            Error(at + "UNIT_SHORTODD needs at least 2 columns");
        if (!(u.bboxwidth > 0.0f) || !(u.bboxheight > 0.0f)) Error(at + "unit size must be positive");
        const float reals[] = {u.bboxleft, u.bboxtop,   u.bboxwidth, u.bboxheight, u.pitchx,
                               u.pitchy,   u.bleedleft, u.bleedtop,  u.bleedright, u.bleedbottom,
                               u.meas[0],  u.meas[1],   u.meas[2],   u.meas[3]};
        for (float f : reals)
            if (!std::isfinite(f)) Error(at + "a value is not a finite number");
        for (float b : {u.bleedleft, u.bleedtop, u.bleedright, u.bleedbottom})
            if (b < 0.0f) Error(at + "bleeds must not be negative");
        const float scale = inches ? 25.4f : 1.0f;
        if (u.bboxwidth * scale > 400.0f || u.bboxheight * scale > 400.0f)
            Error(at + "a unit larger than 400 mm");
    }

    void Run() {
        const a_ctemplate& r = row.rec;
        Text_Field(r.sort, SORTKEY_LEN, "sort key", true);
        Text_Field(r.label, LABEL_LEN, "label", true);
        if (!Has_Flag(r.platforms, PLATFORM_WIN)) Error("the row is not offered on this platform");
        if (!(r.papersize.x >= MIN_PAPER && r.papersize.x <= MAX_PAPER && r.papersize.y >= MIN_PAPER &&
              r.papersize.y <= MAX_PAPER))
            Error("paper size outside 50..1000 mm");
        if (r.nunits < 1 || r.nunits > MAXCUNITS) {
            Error("nunits must be 1.." + std::to_string(MAXCUNITS));
            return;
        }
        uint64_t total = 0;
        for (uint32_t g = 0; g < r.nunits; ++g) {
            Group(static_cast<int>(g), r.units[g], Has_Flag(r.tflags, IS_INCHES));
            total += Group_Unit_Count(r.units[g]);
        }
        for (int g = static_cast<int>(r.nunits); g < MAXCUNITS; ++g)
            if (r.units[g].kind != UNIT_EMPTY)
                Error("section " + std::to_string(g + 1) + " lies beyond nunits but is not EMPTY_UNIT");
        if (total > MAXNUNITS)
            Error(std::to_string(total) + " units, more than " + std::to_string(MAXNUNITS));
        if (Has_Flag(r.tflags, IS_CDPRINTER) && !Is_Disc_Printer_Kind(r.units[0].kind))
            Error("a disc-printer tray must begin with a disc unit");
    }
};

} // namespace

void Check_Catalog_Row(const a_catalog_row& row, std::vector<a_catalog_error>& errors) {
    a_row_checker{row, errors}.Run();
}

void Check_Catalog(const std::vector<a_catalog_row>& rows, std::vector<a_catalog_error>& errors) {
    std::map<std::string, const a_catalog_row*> labels;
    for (const a_catalog_row& row : rows) {
        Check_Catalog_Row(row, errors);
        const std::string label(row.rec.label, strnlen(row.rec.label, LABEL_LEN));
        auto [it, fresh] = labels.emplace(label, &row);
        if (!fresh)
            errors.push_back({row.file, row.line,
                              "label \"" + label + "\" is used already at " + it->second->file + ":" +
                                  std::to_string(it->second->line)});
    }
    if (rows.empty()) errors.push_back({"", 0, "the catalog has no rows"});
    if (rows.size() > MAXNTEMPLATES)
        errors.push_back({"", 0,
                          "the catalog has " + std::to_string(rows.size()) + " rows, more than " +
                              std::to_string(MAXNTEMPLATES)});
}

} // namespace tamrin::tools::catalog_compiler
