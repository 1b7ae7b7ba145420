#include "app/launch_options.h"

#include <cstdlib>

namespace tamrin::app {

namespace {

// "WxH" with both numbers in 1..2000.
bool Parse_Size(const std::string& s, int16_t& w, int16_t& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= s.size() || s.size() > 9) return false;
    char* end = nullptr;
    const long lw = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    const long lh = std::strtol(s.c_str() + x + 1, &end, 10);
    if (*end != 0 || s[x + 1] == '-' || s[x + 1] == '+' || s[0] == '-' || s[0] == '+') return false;
    if (lw < 1 || lw > 2000 || lh < 1 || lh > 2000) return false;
    w = static_cast<int16_t>(lw);
    h = static_cast<int16_t>(lh);
    return true;
}

} // namespace

bool Parse_Launch_Options(const std::vector<std::string>& args, a_launch_options& out, std::string& error) {
    out = a_launch_options{};
    bool size_given = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            out.command_line.insert(out.command_line.end(), args.begin() + static_cast<long>(i) + 1,
                                    args.end());
            break;
        }
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script" || a == "--size" || a == "--layout") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--script") {
                out.script = v;
            } else if (a == "--layout") {
                out.layout = v;
            } else if (!Parse_Size(v, out.width, out.height)) {
                error = "--size wants WIDTHxHEIGHT (1..2000 each), not \"" + v + "\"";
                return false;
            } else {
                size_given = true;
            }
        } else if (a.size() > 2 && a[0] == '-' && a[1] == '-') {
            error = "unknown option " + a;
            return false;
        } else {
            out.command_line.push_back(a);
        }
    }
    if (!out.headless && (!out.script.empty() || size_given)) {
        error = "--script and --size need --headless";
        return false;
    }
    return true;
}

} // namespace tamrin::app
