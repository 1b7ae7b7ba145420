#pragma once
// The failure hooks. Conditions treated as impossible go to the internal-error hook; memory
// that cannot be had to the out-of-memory hook; an art item missing for the interface to the
// missing-key hook. The application installs hooks that show its alerts and end the program;
// the defaults write the text to standard error and abort. A hook may return (tests install
// recording hooks): every caller leaves its data consistent and goes on with a safe result.

#include <cstdint>
#include <functional>
#include <string>

namespace tamrin::platform {

inline constexpr const char* INTERNAL_ERROR_TEXT = "Internal Error - Program has crashed.";
inline constexpr const char* OUT_OF_MEMORY_TEXT = "Sorry, you have run out of memory.";
inline constexpr int16_t OUT_OF_MEMORY_MESSAGE = 5; // message number in string list 400
inline constexpr int16_t MISSING_KEY_MESSAGE = 6;

// where: a short name of the procedure that found the condition.
using a_internal_error_hook = std::function<void(const char* where)>;
// label names the caller; needed is the byte count asked for, free and largest what the
// machine reports (0 when unknown).
using a_out_of_memory_hook =
    std::function<void(const char* label, int64_t needed, int64_t free_bytes, int64_t largest)>;
// The art key a, b, c, d that was not found.
using a_missing_key_hook = std::function<void(int16_t a, int16_t b, int16_t c, int16_t d)>;

struct a_fail_hooks {
    a_internal_error_hook internal_error;
    a_out_of_memory_hook out_of_memory;
    a_missing_key_hook missing_key;
};

// Installs the hooks; an empty member keeps that hook's default.
void Fail_Init(const a_fail_hooks& hooks);
void Fail_Reset();
void Fail_Shutdown();

// Puts hook in place of the out-of-memory hook and answers the one it replaces (an empty hook
// puts the default back): a long job that can stop on its own takes the condition over for
// its length and puts the program's hook back afterwards.
a_out_of_memory_hook Fail_Swap_Out_Of_Memory(a_out_of_memory_hook hook);

void Internal_Error(const char* where);
void Out_Of_Memory(const char* label, int64_t needed);
void Missing_Key(int16_t a, int16_t b, int16_t c, int16_t d);

// A hook set that records instead of ending the program (tests).
struct a_fail_record {
    int internal_errors = 0;
    int out_of_memory = 0;
    int missing_keys = 0;
    std::string last_where;
    int64_t last_needed = 0;
    // Installs hooks that count into this record; it must outlive its installation.
    void Install();
};

} // namespace tamrin::platform
