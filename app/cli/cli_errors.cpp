// The messages of tamrin-cli: one style for the errors of every command.
#include "app/cli/cli_command.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "imaging/image_file.h"
#include "platform/image_codec.h"
#include "platform/input_file.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::app::cli {

int Cli_Fail(const char* name, const std::string& what) {
    std::fprintf(stderr, "tamrin-cli %s: %s\n", name, what.c_str());
    return CLI_FAILED;
}

int Cli_Usage_Error(const char* name, const std::string& what) {
    std::fprintf(stderr, "tamrin-cli %s: %s\n", name, what.c_str());
    return Cli_Usage(name);
}

std::string Cli_Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

bool Cli_Parse_Int(const std::string& option, const std::string& text, int32_t lo, int32_t hi, int32_t& out,
                   std::string& error) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && end == text.data() + text.size() && v >= lo && v <= hi) {
        out = v;
        return true;
    }
    error = option + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
            ", not " + Cli_Quoted(text);
    return false;
}

bool Cli_Take_Value(const std::vector<std::string>& args, size_t& i, const char* wants, std::string& value,
                    std::string& error) {
    if (i + 1 >= args.size()) {
        error = args[i] + " needs a value (" + wants + ")";
        return false;
    }
    value = args[++i];
    return true;
}

std::string Cli_Write_Failure(const std::string& path, int32_t result) {
    if (result == EXPORT_SAVE_FAILED) return "cannot write " + path + ": " + std::strerror(errno);
    if (result == CODEC_NO_EXPORTER) return "cannot write " + path + ": no writer for its format";
    return "cannot write " + path + ": the picture could not be encoded";
}

std::string Cli_Default_Art_Path() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "Tamrin.ART4";
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "Tamrin.ART4")) return (dir / "Tamrin.ART4").string();
        if (dir == dir.parent_path() || dir == exe.parent_path().parent_path()) break;
    }
    return "Tamrin.ART4";
}

std::string Cli_Art_Open_Failure(const std::string& path) {
    a_input_file file;
    int sys_error = 0;
    const a_input_file_result r = Open_Input_File(path, UINT32_MAX, file, &sys_error);
    if (r != INPUT_OK) return "the art database " + path + " " + Input_File_Problem(r, sys_error, UINT32_MAX);
    return path + " is not a valid art database (damaged or a partial copy)";
}

} // namespace tamrin::app::cli
