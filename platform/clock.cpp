#include "platform/clock.h"

#include <chrono>

namespace tamrin::platform {

namespace {
a_ms_clock g_clock;
std::chrono::steady_clock::time_point g_start;

void Install_System_Clock() {
    g_start = std::chrono::steady_clock::now();
    g_clock = [] {
        auto d = std::chrono::steady_clock::now() - g_start;
        return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
}
} // namespace

void Clock_Init(a_ms_clock millis) {
    if (millis)
        g_clock = std::move(millis);
    else
        Install_System_Clock();
}

void Clock_Reset() {
    Install_System_Clock();
}

void Clock_Shutdown() {
    g_clock = nullptr;
}

uint64_t Clock_Millis() {
    return g_clock ? g_clock() : 0;
}

int32_t TickCount() {
    return int32_t(uint32_t(Clock_Millis() >> 4));
}

void a_manual_clock::Install() {
    Clock_Init([this] { return now_ms; });
}

} // namespace tamrin::platform
