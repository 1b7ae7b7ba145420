#include "app/cli/json_writer.h"

#include <cmath>
#include <cstdio>

namespace tamrin::app::cli {

void a_json_writer::Before_Value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void a_json_writer::Begin_Object() {
    Before_Value();
    out_ += '{';
    first_.push_back(true);
}

void a_json_writer::End_Object() {
    out_ += '}';
    first_.pop_back();
}

void a_json_writer::Begin_Array() {
    Before_Value();
    out_ += '[';
    first_.push_back(true);
}

void a_json_writer::End_Array() {
    out_ += ']';
    first_.pop_back();
}

void a_json_writer::Key(const std::string& name) {
    String(name);
    out_ += ':';
    after_key_ = true;
}

void a_json_writer::String(const std::string& value) {
    Before_Value();
    out_ += '"';
    for (unsigned char c : value) {
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out_ += buf;
            } else {
                out_ += static_cast<char>(c);
            }
        }
    }
    out_ += '"';
}

void a_json_writer::Int(int64_t value) {
    Before_Value();
    out_ += std::to_string(value);
}

void a_json_writer::Number(double value) {
    Before_Value();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    out_ += buf;
}

void a_json_writer::Bool(bool value) {
    Before_Value();
    out_ += value ? "true" : "false";
}

void a_json_writer::Null() {
    Before_Value();
    out_ += "null";
}

} // namespace tamrin::app::cli
