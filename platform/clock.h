#pragma once
// The program's clock: milliseconds from an injectable source, and ticks of 16 ms.
// The application installs the host's clock; tests and the headless host install their own.

#include <cstdint>
#include <functional>

namespace tamrin::platform {

using a_ms_clock = std::function<uint64_t()>;

// Installs the millisecond source; an empty function installs the monotonic system clock
// (milliseconds since Clock_Init).
void Clock_Init(a_ms_clock millis);
// Back to the monotonic system clock, counting from now.
void Clock_Reset();
void Clock_Shutdown();

uint64_t Clock_Millis();
// The millisecond clock shifted right by 4 (ticks of 16 ms).
int32_t TickCount();

// A clock for tests and scripted sessions: it stands still until advanced.
struct a_manual_clock {
    uint64_t now_ms = 0;
    void Advance(uint64_t ms) { now_ms += ms; }
    // Installs this clock; it must outlive its installation.
    void Install();
};

} // namespace tamrin::platform
