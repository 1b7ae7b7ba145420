#pragma once
// A folder that belongs to this running process alone: made with a unique name under the
// system's temporary folder (readable by its owner only) and removed with everything in it when
// its owner goes. The name carries the process id, so that the folders a crashed run left
// behind are found and removed at the next start.

#include <string>

namespace tamrin::platform {

class a_private_dir {
  public:
    // Makes a fresh folder "<prefix>-<pid>-XXXXXX" under base (empty: $TMPDIR or /tmp) after
    // removing the folders of the same prefix whose process no longer runs. Path() is empty
    // when the folder could not be made; Error() then says why.
    explicit a_private_dir(const std::string& prefix, const std::string& base = {});
    ~a_private_dir();
    a_private_dir(const a_private_dir&) = delete;
    a_private_dir& operator=(const a_private_dir&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

  private:
    std::string path_;
    std::string error_;
};

// Removes the folders "<prefix>-<pid>-*" directly under base whose process id names no running
// process of this user. The count removed.
int Remove_Stale_Private_Dirs(const std::string& base, const std::string& prefix);

// The system's temporary folder: $TMPDIR when set and not empty, else /tmp.
std::string Temp_Base_Dir();

} // namespace tamrin::platform
