#include "app/command_line.h"

#include <cctype>
#include <cstdlib>

namespace tamrin::app {

a_override_spec overrides;

namespace {

// The options of the command line; a token is one of them only when it matches exactly.
struct a_option {
    const char* name;
    a_override_parm parm;
    enum { FILE_VALUE, NUMBER_VALUE, TEXT_VALUE } value;
};

const a_option k_options[] = {
    {"/IF", IF_PARM, a_option::FILE_VALUE},   {"/OF", OF_PARM, a_option::FILE_VALUE},
    {"/CX", CX_PARM, a_option::NUMBER_VALUE}, {"/CY", CY_PARM, a_option::NUMBER_VALUE},
    {"/DO", DO_PARM, a_option::NUMBER_VALUE}, {"/DI", DI_PARM, a_option::NUMBER_VALUE},
    {"/DS", DS_PARM, a_option::NUMBER_VALUE},
};

std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

bool Is_Print_Option(const std::string& tok) {
    return Upper(tok) == "/P";
}

// The option a token is, or none; /S0../S9 answer the text option with its digit in `digit`.
const a_option* Find_Option(const std::string& tok, int& digit) {
    static const a_option k_text = {"/S", SN_PARM, a_option::TEXT_VALUE};
    const std::string u = Upper(tok);
    digit = -1;
    for (const a_option& o : k_options)
        if (u == o.name) return &o;
    if (u.size() == 3 && u[0] == '/' && u[1] == 'S' && std::isdigit(static_cast<unsigned char>(u[2]))) {
        digit = u[2] - '0';
        return &k_text;
    }
    return nullptr;
}

bool Is_Option(const std::string& tok) {
    int digit;
    return Is_Print_Option(tok) || Find_Option(tok, digit) != nullptr;
}

// A signed 16-bit decimal number, the whole token.
bool Parse_Int16(const std::string& tok, int16_t& out) {
    if (tok.empty() || tok.size() > 6) return false;
    if (!std::isdigit(static_cast<unsigned char>(tok[0])) && tok[0] != '-' && tok[0] != '+') return false;
    char* end = nullptr;
    long v = std::strtol(tok.c_str(), &end, 10);
    if (*end != 0 || !(std::isdigit(static_cast<unsigned char>(tok.back()))) || v < -32768 || v > 32767)
        return false;
    out = static_cast<int16_t>(v);
    return true;
}

std::string Whole_Line(const std::vector<std::string>& tokens) {
    std::string line;
    for (const std::string& t : tokens) {
        if (!line.empty()) line += ' ';
        line += t;
    }
    return line;
}

// Stores the value of one option; answers false with the message to show.
bool Take_Value(const a_option& o, int digit, const std::string& opt, const std::string* value,
                a_override_spec& ov, a_shell_message& msg) {
    if (o.value == a_option::NUMBER_VALUE) {
        int16_t n = 0;
        if (!value || !Parse_Int16(*value, n)) {
            msg = {SHELL_NOT_NUMERIC, value ? *value : opt};
            return false;
        }
        int16_t* fields[] = {&ov.cx, &ov.cy, &ov.do_, &ov.di, &ov.ds};
        *fields[o.parm - CX_PARM] = n;
    } else {
        const size_t limit = o.value == a_option::TEXT_VALUE ? SHELL_MAX_TEXT : SHELL_MAX_PATH;
        if (!value || value->size() > limit || (o.value == a_option::FILE_VALUE && value->empty())) {
            msg = {SHELL_BAD_PARAMETER, value ? *value : opt};
            return false;
        }
        if (o.parm == IF_PARM)
            ov.if_file = *value;
        else if (o.parm == OF_PARM)
            ov.of_file = *value;
        else
            ov.s[digit] = *value;
    }
    ov.flags = static_cast<uint8_t>(ov.flags | (1u << o.parm));
    return true;
}

a_shell_request Parse_Batch(const std::vector<std::string>& tokens) {
    a_shell_request req;
    a_shell_message msg;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& tok = tokens[i];
        int digit = -1;
        const a_option* o = Find_Option(tok, digit);
        if (!o) {
            msg = {tok.empty() || tok[0] != '/' ? SHELL_NOT_SLASH : SHELL_BAD_PARAMETER, tok};
            req.messages.push_back(msg);
            req.action = SHELL_BATCH_FAILED;
            return req;
        }
        // A value is the next token unless that token is itself an option.
        const std::string* value = nullptr;
        if (i + 1 < tokens.size() && !Is_Option(tokens[i + 1])) value = &tokens[++i];
        if (!Take_Value(*o, digit, tok, value, req.overrides, msg)) {
            req.messages.push_back(msg);
            req.action = SHELL_BATCH_FAILED;
            return req;
        }
    }
    if (!(req.overrides.flags & (1u << IF_PARM))) {
        req.messages.push_back({SHELL_MISSING_INPUT, Whole_Line(tokens)});
        req.action = SHELL_BATCH_FAILED;
        return req;
    }
    req.action = SHELL_BATCH_PRINT;
    req.file = req.overrides.if_file;
    return req;
}

} // namespace

a_shell_request Parse_Command_Line(const std::vector<std::string>& tokens) {
    a_shell_request req;
    if (tokens.empty() || tokens[0].empty()) return req;
    const std::string& first = tokens[0];
    int digit;
    if (Find_Option(first, digit)) return Parse_Batch(tokens);
    if (Is_Print_Option(first)) {
        if (tokens.size() < 2 || tokens[1].empty()) return req; // /P alone starts normally
        if (tokens[1].size() > SHELL_MAX_PATH) {
            req.messages.push_back({SHELL_BAD_PARAMETER, tokens[1]});
            return req;
        }
        req.action = SHELL_PRINT;
        req.file = tokens[1];
        return req;
    }
    if (first.size() > SHELL_MAX_PATH) {
        req.messages.push_back({SHELL_BAD_PARAMETER, first});
        return req;
    }
    req.action = SHELL_OPEN;
    req.file = first;
    return req;
}

bool Shell_Request_Ends(const a_shell_request& req) {
    return req.action == SHELL_PRINT || req.action == SHELL_BATCH_PRINT || req.action == SHELL_BATCH_FAILED;
}

} // namespace tamrin::app
