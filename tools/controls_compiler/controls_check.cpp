// Checking the control rows against each other and against the English string lists.
#include "tools/controls_compiler/controls_file.h"

#include <set>

namespace tamrin::tools::controls_compiler {

namespace {

// The keys a row of each kind may carry, and which of them name procedures (with their role).
struct a_key_desc {
    const char* key;
    const char* role; // nullptr: not a procedure
};
const std::vector<a_key_desc> KEYS[NROW_KINDS] = {
    {{"range", nullptr},
     {"default", nullptr},
     {"step", nullptr},
     {"undo", nullptr},
     {"jump", "action"},
     {"live", "action"},
     {"start", "action"},
     {"stop", "action"},
     {"inc", "step"},
     {"state", "state"},
     {"hidden", nullptr},
     {"value", nullptr},
     {"echo", nullptr}},
    {{"tip", nullptr},
     {"caption", nullptr},
     {"action", "action"},
     {"draw", "paint"},
     {"undo", nullptr},
     {"sound", nullptr},
     {"keys", "keys"},
     {"state", "state"},
     {"art", nullptr}},
    {{"tip", nullptr},
     {"default", nullptr},
     {"react", "action"},
     {"undo", nullptr},
     {"state", "state"},
     {"art", nullptr},
     {"statevar", nullptr}},
    {{"cells", nullptr},
     {"tip", nullptr},
     {"texts", "text"},
     {"default", nullptr},
     {"react", "action"},
     {"statevar", nullptr},
     {"undo", nullptr},
     {"keys", "keys"},
     {"state", "state"},
     {"init", nullptr},
     {"captions", nullptr},
     {"shared", nullptr},
     {"art", nullptr}},
    {{"draw", "draw"}, {"hit", "hit"}, {"exit", "action"}, {"keys", "keys"}, {"picture", nullptr}},
};

bool To_Int(const std::string& s, long& v) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        v = std::stol(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && v >= -32768 && v <= 32767;
}

class a_checker {
  public:
    a_checker(const a_string_lookup& strings, std::vector<a_controls_error>& errors)
        : strings_(strings), errors_(errors) {}

    void Row(const a_control_row& r, int number) {
        row_ = &r;
        Keys();
        switch (r.kind) {
        case ROW_SLIDER:
            Slider(number);
            break;
        case ROW_ONESHOT:
            Oneshot();
            break;
        case ROW_TOGGLE:
            Toggle();
            break;
        case ROW_GRID:
            Grid();
            break;
        case ROW_CUSTOM:
            Int_Field("picture", 0, 32767);
            break;
        default:
            break;
        }
    }

  private:
    void Error(const std::string& m) { errors_.push_back({row_->line, row_->name + ": " + m}); }
    bool Has(const char* k) const { return row_->fields.count(k) != 0; }
    const std::string& Get(const char* k) const { return row_->fields.at(k); }

    void Keys() {
        for (const auto& [key, value] : row_->fields) {
            const a_key_desc* desc = nullptr;
            for (const a_key_desc& d : KEYS[row_->kind])
                if (key == d.key) desc = &d;
            if (!desc) {
                Error("unknown key \"" + key + "\"");
                continue;
            }
            if (!desc->role || (key == "live" && value == "same")) continue;
            auto [it, fresh] = roles_.emplace(value, desc->role);
            if (!fresh && it->second != desc->role)
                Error("procedure " + value + " used as " + desc->role + " and as " + it->second);
        }
        if (Has("undo") && Get("undo").rfind("OP_", 0) != 0) Error("an undo operation is named OP_...");
        if (Has("live") && Get("live") == "same" && !Has("jump")) Error("live=same without a jump procedure");
    }

    bool Int_Field(const char* key, long lo, long hi, long* out = nullptr) {
        long v = 0;
        if (!Has(key)) return false;
        if (!To_Int(Get(key), v) || v < lo || v > hi) {
            Error(std::string(key) + " must be a number from " + std::to_string(lo) + " to " +
                  std::to_string(hi));
            return false;
        }
        if (out) *out = v;
        return true;
    }

    const std::string* Entry(int list, long index) const {
        auto it = strings_.find({list, static_cast<int>(index)});
        return it == strings_.end() ? nullptr : &it->second;
    }

    // The quoted text must be entry `index` of `list`.
    void Text_Is(int list, long index) {
        const std::string* s = Entry(list, index);
        if (!s)
            Error("entry " + std::to_string(index) + " of list " + std::to_string(list) + " is missing");
        else if (*s != row_->text)
            Error("entry " + std::to_string(index) + " of list " + std::to_string(list) + " is \"" + *s +
                  "\", not \"" + row_->text + "\"");
    }

    // tip=N with its quoted text; answers N (0 when there is no tooltip).
    long Tip() {
        long tip = 0;
        if (!Has("tip")) {
            if (!row_->text.empty()) Error("a quoted text needs tip=N");
            return 0;
        }
        if (!Int_Field("tip", 1, 9999, &tip)) return 0;
        if (row_->text.empty()) Error("tip=N needs the entry's quoted text");
        Text_Is(200, tip);
        return tip;
    }

    void Slider(int number) {
        if (row_->text.empty()) Error("a slider needs its name in quotes");
        Text_Is(500, number);
        long lo = 0, hi = 0, def = 0, small = 0, big = 0;
        const std::string range = Has("range") ? Get("range") : "";
        const size_t dots = range.find("..");
        if (dots == std::string::npos || !To_Int(range.substr(0, dots), lo) ||
            !To_Int(range.substr(dots + 2), hi) || lo >= hi)
            return Error("range=MIN..MAX with MIN below MAX");
        if (!Has("default") || !To_Int(Get("default"), def) || def < lo || def > hi)
            Error("default must lie in the range");
        const std::string step = Has("step") ? Get("step") : "";
        const size_t slash = step.find('/');
        const std::string big_text = slash == std::string::npos ? "" : step.substr(slash + 1);
        if (slash == std::string::npos || !To_Int(step.substr(0, slash), small) || small <= 0 ||
            (big_text != "-" && (!To_Int(big_text, big) || big <= 0)))
            Error("step=SMALL/BIG with a small step above 0 and a big step above 0 or -");
        Value_Kind(lo, hi);
        if (Has("echo") && Get("echo") != "tool") {
            const std::string& e = Get("echo");
            const size_t x = e.find('x');
            long h = 0, w = 0;
            if (x == std::string::npos || !To_Int(e.substr(0, x), h) || !To_Int(e.substr(x + 1), w) ||
                h <= 0 || w <= 0)
                Error("echo=HEIGHTxWIDTH or echo=tool");
        }
    }

    void Value_Kind(long lo, long hi) {
        if (!Has("value")) return;
        static const std::set<std::string> kinds = {"percent",        "scaling",       "degrees",
                                                    "tenths_percent", "tenths_degree", "points",
                                                    "half",           "doubled",       "name"};
        const std::string& v = Get("value");
        if (v.rfind("list:", 0) == 0) {
            long base = 0;
            if (!To_Int(v.substr(5), base)) return Error("value=list:N with N a number");
            for (long i = lo; i <= hi; ++i)
                if (!Entry(200, base + i))
                    return Error("value " + std::to_string(i) + " has no entry in list 200");
        } else if (!kinds.count(v)) {
            Error("unknown value kind \"" + v + "\"");
        }
    }

    void Oneshot() {
        Tip();
        if (Has("caption") && !Has("tip")) Error("a caption needs tip=N");
        if (Has("action") != (Has("art") || Has("draw")))
            Error("a button with an action has artwork, others none");
        Int_Field("sound", 1, 32767);
    }

    void Toggle() {
        Tip();
        static const std::set<std::string> defaults = {"false", "true", "pref:cutlines_option",
                                                       "pref:ruler_option"};
        if (!Has("default") || !defaults.count(Get("default")))
            Error("default=false, true, pref:cutlines_option or pref:ruler_option");
        if (Has("statevar") && Has("react")) Error("a state-variable toggle reacts through its variable");
        if (Has("statevar") && Get("statevar").rfind("SV_", 0) != 0)
            Error("statevar names an SV_... variable");
    }

    void Grid() {
        long cols = 0, rows = 0, def = 0;
        const std::string cells = Has("cells") ? Get("cells") : "";
        const size_t x = cells.find('x');
        if (x == std::string::npos || !To_Int(cells.substr(0, x), cols) ||
            !To_Int(cells.substr(x + 1), rows) || cols < 1 || rows < 1)
            return Error("cells=COLUMNSxROWS");
        if (!Has("default") || !To_Int(Get("default"), def) || def < 0 || def >= cols * rows)
            Error("default must be a cell number");
        const long tip = Tip();
        if (tip && !Has("texts"))
            for (long e = 1; e < cols * rows; ++e)
                if (!Entry(200, tip + e)) Error("cell " + std::to_string(e) + " has no tooltip entry");
        if (Has("captions") && !tip && !Has("texts")) Error("captions need tip=N or texts=");
        if (Has("statevar") && Has("react")) Error("a state-variable grid reacts through its variable");
        if (Has("statevar") && Get("statevar").rfind("SV_", 0) != 0)
            Error("statevar names an SV_... variable");
        if (Has("init") && Get("init") != "never" && Get("init") != "boot") Error("init=never or init=boot");
        if (!Has("art")) Error("a grid needs art=");
    }

    const a_string_lookup& strings_;
    std::vector<a_controls_error>& errors_;
    const a_control_row* row_ = nullptr;
    std::map<std::string, std::string> roles_;
};

} // namespace

void Check_Controls(const std::vector<a_control_row>& rows, const a_string_lookup& strings,
                    std::vector<a_controls_error>& errors) {
    a_checker checker(strings, errors);
    std::set<std::string> names;
    int number[NROW_KINDS] = {1, 0, 0, 0, 1}; // slider 0 and custom item 0 are the null entries
    for (const a_control_row& r : rows) {
        if (!names.insert(r.name).second) errors.push_back({r.line, r.name + ": the name is used twice"});
        checker.Row(r, number[r.kind]++);
    }
}

std::vector<std::pair<std::string, std::string>> Control_Procs(const std::vector<a_control_row>& rows) {
    std::vector<std::pair<std::string, std::string>> procs;
    std::set<std::string> seen;
    for (const a_control_row& r : rows)
        for (const a_key_desc& d : KEYS[r.kind]) {
            auto it = r.fields.find(d.key);
            if (!d.role || it == r.fields.end() || it->second == "same") continue;
            if (seen.insert(it->second).second) procs.push_back({it->second, d.role});
        }
    return procs;
}

} // namespace tamrin::tools::controls_compiler
