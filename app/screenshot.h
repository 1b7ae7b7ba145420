#pragma once
// Writes a window's back buffer as a PNG file (scripted sessions' "screenshot" command).

#include <string>

#include "platform/host.h"

namespace tamrin::app {

// Answers false when the picture cannot be encoded or the file cannot be written; the file is
// written to a temporary name first and renamed, so a failure leaves no half file.
bool Write_Screenshot(const platform::a_host_buffer& buffer, const std::string& path);

} // namespace tamrin::app
