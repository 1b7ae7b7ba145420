#include "platform/private_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tamrin::platform {

namespace {

// The process id in "<prefix>-<pid>-<rest>", or 0 when name is not one of ours.
pid_t Owner_Pid(const std::string& name, const std::string& prefix) {
    const std::string head = prefix + "-";
    if (name.compare(0, head.size(), head) != 0) return 0;
    const size_t start = head.size();
    const size_t dash = name.find('-', start);
    if (dash == std::string::npos || dash == start || dash - start > 9) return 0;
    pid_t pid = 0;
    for (size_t i = start; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

bool Process_Gone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

std::string Temp_Base_Dir() {
    const char* t = std::getenv("TMPDIR");
    return t && *t ? std::string(t) : std::string("/tmp");
}

int Remove_Stale_Private_Dirs(const std::string& base, const std::string& prefix) {
    std::error_code ec;
    int removed = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(base, ec)) {
        const std::string name = e.path().filename().string();
        const pid_t pid = Owner_Pid(name, prefix);
        struct stat st {};
        // Only real folders of this user; a link is never followed into.
        if (pid <= 0 || pid == getpid() || lstat(e.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != getuid() || !Process_Gone(pid))
            continue;
        std::error_code rec;
        if (fs::remove_all(e.path(), rec) > 0 && !rec) ++removed;
    }
    return removed;
}

a_private_dir::a_private_dir(const std::string& prefix, const std::string& base) {
    const std::string root = base.empty() ? Temp_Base_Dir() : base;
    Remove_Stale_Private_Dirs(root, prefix);
    std::string templ = root + "/" + prefix + "-" + std::to_string(getpid()) + "-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()))
        path_ = buf.data();
    else
        error_ = std::strerror(errno);
}

a_private_dir::~a_private_dir() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace tamrin::platform
