#pragma once
// A small streaming JSON writer for the machine-readable output of tamrin-cli.
// Commas and nesting are tracked; strings are escaped (UTF-8 passes through).

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::app::cli {

class a_json_writer {
  public:
    void Begin_Object();
    void End_Object();
    void Begin_Array();
    void End_Array();
    void Key(const std::string& name); // the next value belongs to this key
    void String(const std::string& value);
    void Int(int64_t value);
    void Number(double value);
    void Bool(bool value);
    void Null();
    const std::string& Text() const { return out_; }

  private:
    void Before_Value();
    std::string out_;
    std::vector<bool> first_; // per open container: nothing written into it yet
    bool after_key_ = false;
};

} // namespace tamrin::app::cli
