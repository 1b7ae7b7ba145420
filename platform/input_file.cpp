#include "platform/input_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tamrin::platform {

a_input_file::a_input_file(a_input_file&& other) noexcept : fd_(other.fd_), size_(other.size_) {
    other.fd_ = -1;
}

a_input_file& a_input_file::operator=(a_input_file&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

a_input_file::~a_input_file() {
    if (fd_ >= 0) ::close(fd_);
}

int a_input_file::release() {
    return std::exchange(fd_, -1);
}

a_input_file_result Open_Input_File(const std::string& path, uint64_t max_bytes, a_input_file& file,
                                    int* sys_error) {
    file = a_input_file{};
    if (sys_error) *sys_error = 0;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        if (sys_error) *sys_error = e;
        return e == ENOENT || e == ENOTDIR ? INPUT_NOT_FOUND : INPUT_UNREADABLE;
    }
    a_input_file opened;
    opened.fd_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        if (sys_error) *sys_error = errno;
        return INPUT_UNREADABLE;
    }
    if (S_ISDIR(st.st_mode)) return INPUT_FOLDER;
    if (!S_ISREG(st.st_mode)) return INPUT_NOT_REGULAR;
    if (st.st_size < 0 || uint64_t(st.st_size) > max_bytes) return INPUT_TOO_LARGE;
    // A regular file: reads go back to waiting for the disc, as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        if (sys_error) *sys_error = errno;
        return INPUT_UNREADABLE;
    }
    opened.size_ = uint64_t(st.st_size);
    file = std::move(opened);
    return INPUT_OK;
}

a_input_file_result Read_Input_File(const std::string& path, uint64_t max_bytes, std::string& bytes,
                                    int* sys_error) {
    bytes.clear();
    a_input_file file;
    const a_input_file_result r = Open_Input_File(path, max_bytes, file, sys_error);
    if (r != INPUT_OK) return r;
    // The file may grow while it is read: never read past the limit.
    bytes.resize(size_t(file.size()));
    size_t done = 0;
    char extra;
    for (;;) {
        const size_t want = done < bytes.size() ? bytes.size() - done : 1;
        char* at = done < bytes.size() ? bytes.data() + done : &extra;
        const ssize_t n = ::read(file.fd(), at, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (sys_error) *sys_error = errno;
            bytes.clear();
            return INPUT_UNREADABLE;
        }
        if (n == 0) break;
        if (done >= bytes.size()) {
            bytes.clear();
            return INPUT_TOO_LARGE; // it grew past what fstat said
        }
        done += size_t(n);
    }
    bytes.resize(done);
    return INPUT_OK;
}

std::string Input_File_Problem(a_input_file_result r, int sys_error, uint64_t max_bytes) {
    switch (r) {
    case INPUT_OK:
        return {};
    case INPUT_NOT_FOUND:
        return "does not exist";
    case INPUT_UNREADABLE:
        return sys_error ? std::string("cannot be read (") + std::strerror(sys_error) + ")"
                         : "cannot be read";
    case INPUT_FOLDER:
        return "is a folder, not a file";
    case INPUT_NOT_REGULAR:
        return "is not a regular file (a pipe, socket or device)";
    case INPUT_TOO_LARGE:
        break;
    }
    const uint64_t mb = max_bytes >> 20;
    return mb ? "is larger than " + std::to_string(mb) + " MB"
              : "is larger than " + std::to_string(max_bytes) + " bytes";
}

} // namespace tamrin::platform
