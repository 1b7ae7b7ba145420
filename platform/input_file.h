#pragma once
// Opening files that come from outside (scripts, art databases, pictures): only a regular file of
// at most a stated size is accepted, and a FIFO or a device never blocks the program in open()
// (the file is opened without waiting, and refused before anything is read from it).

#include <cstdint>
#include <string>

namespace tamrin::platform {

enum a_input_file_result {
    INPUT_OK,
    INPUT_NOT_FOUND,   // no such file (or a folder on the way is missing)
    INPUT_UNREADABLE,  // the file exists but cannot be opened for reading (permissions and the like)
    INPUT_FOLDER,      // a folder, not a file
    INPUT_NOT_REGULAR, // a FIFO, a socket or a device
    INPUT_TOO_LARGE    // larger than the caller's limit
};

// An open input file; closes its descriptor when it goes.
class a_input_file {
  public:
    a_input_file() = default;
    a_input_file(a_input_file&& other) noexcept;
    a_input_file& operator=(a_input_file&& other) noexcept;
    a_input_file(const a_input_file&) = delete;
    a_input_file& operator=(const a_input_file&) = delete;
    ~a_input_file();

    int fd() const { return fd_; }
    uint64_t size() const { return size_; }
    // Hands the descriptor over: the caller closes it from now on.
    int release();

  private:
    friend a_input_file_result Open_Input_File(const std::string&, uint64_t, a_input_file&, int*);
    int fd_ = -1;
    uint64_t size_ = 0;
};

// Opens path for reading (blocking reads, close-on-exec). On failure `file` is empty and
// `sys_error`, when given, holds the system's error number (0 for the checks made here).
a_input_file_result Open_Input_File(const std::string& path, uint64_t max_bytes, a_input_file& file,
                                    int* sys_error = nullptr);

// Reads a whole input file into `bytes` under the same checks (a read error counts as unreadable).
a_input_file_result Read_Input_File(const std::string& path, uint64_t max_bytes, std::string& bytes,
                                    int* sys_error = nullptr);

// Why a file was refused, as a phrase that follows its name: "does not exist", "cannot be read
// (Permission denied)", "is a folder, not a file", "is not a regular file", "is larger than
// 16 MB". Empty for INPUT_OK.
std::string Input_File_Problem(a_input_file_result r, int sys_error, uint64_t max_bytes);

} // namespace tamrin::platform
