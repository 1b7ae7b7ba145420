#pragma once
// The boxes the spine shows itself: numbered messages of string list 400 and the plain
// message boxes of the command line. Both go through the host (the headless host writes them
// to standard error as "ALERT: text").

#include <cstdint>
#include <string>

namespace tamrin::app {

// Message n of list 400 with its parameters filled in, one "OK" button.
void Message_Alert(int16_t n);
// A plain box: text, title, one "OK" button.
void Plain_Alert(const std::string& text, const std::string& title);

} // namespace tamrin::app
