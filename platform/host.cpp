#include "platform/host.h"

namespace tamrin::platform {

a_host* g_host = nullptr;

void Host_Init(a_host* host) {
    g_host = host;
}

void Host_Reset() {
    g_host = nullptr;
}

void Host_Shutdown() {
    g_host = nullptr;
}

} // namespace tamrin::platform
