#pragma once
// Runs the program in a child process from a folder, keeping its exit code and standard error.
// Each folder has its own preferences (XDG_CONFIG_HOME = folder/config): a session that changes
// an option or a recent list never changes what another test's session starts with, and runs
// in one folder share them as a user's runs do.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tamrin::test {

struct a_result {
    int code = -1;
    std::string err;
};

// A fresh, empty folder at path (relative to the build tree): test-output/... for sessions whose
// screenshots stay to be looked at, test-tmp/... for the rest.
inline std::filesystem::path Fresh_Dir(const std::filesystem::path& path) {
    const std::filesystem::path dir = std::filesystem::path(TAMRIN_BINARY_DIR) / path;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline a_result Run_Exe(const std::string& exe, const std::string& args, const std::filesystem::path& dir) {
    const std::filesystem::path err_file = dir / "stderr.txt";
    const std::string cmd = "cd '" + dir.string() + "' && XDG_CONFIG_HOME='" + (dir / "config").string() +
                            "' '" + exe + "' " + args + " 2>'" + err_file.string() + "' >/dev/null";
    const int status = std::system(cmd.c_str());
    a_result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream f(err_file);
    std::stringstream ss;
    ss << f.rdbuf();
    r.err = ss.str();
    return r;
}

// A scripted session of the program on the 1-up disc layout in a 1024 × 750 window, run in a
// fresh folder test-output/name of the build tree (where its screenshots stay to be looked at).
inline a_result Run_Disc_Session(const std::string& exe, const std::string& name, const std::string& script,
                                 std::filesystem::path& dir) {
    dir = Fresh_Dir(std::filesystem::path("test-output") / name);
    std::ofstream(dir / "s.txt") << script;
    return Run_Exe(exe, "--headless --size 1024x750 --script s.txt --layout -AAA_CD00A4_", dir);
}

} // namespace tamrin::test
