#pragma once
// The Qt host: one main window whose widget shows the program's back buffer, Qt events
// translated into host events and queued, Qt boxes, dialogs, clipboard, menus and cursors,
// and the single running copy over a local socket. No Qt type appears in this header.

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace tamrin::platform::qt {

// Creates the application object (once per process) and the host. argc and argv must outlive it.
// When Qt finds no display to connect to, no_display_text (when given) goes to standard error,
// followed by Qt's own reason, and the process ends with exit code 1 instead of aborting.
std::unique_ptr<a_host> Qt_Host_Create(int& argc, char** argv, const char* no_display_text = nullptr);

// The program's key code of a Qt key code (Qt::Key values), 0 when the program has none.
uint8_t Qt_Key_To_Virtcode(int qt_key);
// The Qt key code of a program key code, 0 when none.
int Virtcode_To_Qt_Key(uint8_t virtcode);

// The local-socket protocol of the single running copy (platform/qt/qt_instance.cpp).
// A request is: 4 bytes big-endian payload length, then the payload: 2 bytes big-endian
// count, then per argument 4 bytes big-endian length and its UTF-8 bytes. The running copy
// answers one byte 'K' when it has taken the request.
constexpr uint32_t HANDOVER_MAX_BYTES = 1u << 20;
constexpr uint16_t HANDOVER_MAX_ARGS = 256;
std::vector<uint8_t> Handover_Encode(const std::vector<std::string>& args);
// Answers false for a request that is malformed or over the limits.
bool Handover_Decode(const uint8_t* data, size_t size, std::vector<std::string>& args);

} // namespace tamrin::platform::qt
