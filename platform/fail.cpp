#include "platform/fail.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tamrin::platform {

namespace {
a_fail_hooks g_hooks;

void Default_Internal_Error(const char* where) {
    std::fprintf(stderr, "%s (%s)\n", INTERNAL_ERROR_TEXT, where ? where : "?");
    std::abort();
}

void Default_Out_Of_Memory(const char* label, int64_t needed, int64_t, int64_t) {
    std::fprintf(stderr, "%s (%s: %lld bytes)\n", OUT_OF_MEMORY_TEXT, label ? label : "?", (long long)needed);
    std::abort();
}

void Default_Missing_Key(int16_t a, int16_t b, int16_t c, int16_t d) {
    std::fprintf(stderr, "Missing art item %d %d %d %d\n", a, b, c, d);
    std::abort();
}
} // namespace

void Fail_Init(const a_fail_hooks& hooks) {
    g_hooks.internal_error = hooks.internal_error ? hooks.internal_error : Default_Internal_Error;
    g_hooks.out_of_memory = hooks.out_of_memory ? hooks.out_of_memory : Default_Out_Of_Memory;
    g_hooks.missing_key = hooks.missing_key ? hooks.missing_key : Default_Missing_Key;
}

void Fail_Reset() {
    Fail_Init(a_fail_hooks{});
}

void Fail_Shutdown() {
    Fail_Reset();
}

a_out_of_memory_hook Fail_Swap_Out_Of_Memory(a_out_of_memory_hook hook) {
    a_out_of_memory_hook was = std::move(g_hooks.out_of_memory);
    g_hooks.out_of_memory = hook ? std::move(hook) : a_out_of_memory_hook(Default_Out_Of_Memory);
    return was;
}

void Internal_Error(const char* where) {
    if (g_hooks.internal_error)
        g_hooks.internal_error(where);
    else
        Default_Internal_Error(where);
}

void Out_Of_Memory(const char* label, int64_t needed) {
    if (g_hooks.out_of_memory)
        g_hooks.out_of_memory(label, needed, 0, 0);
    else
        Default_Out_Of_Memory(label, needed, 0, 0);
}

void Missing_Key(int16_t a, int16_t b, int16_t c, int16_t d) {
    if (g_hooks.missing_key)
        g_hooks.missing_key(a, b, c, d);
    else
        Default_Missing_Key(a, b, c, d);
}

void a_fail_record::Install() {
    a_fail_hooks h;
    h.internal_error = [this](const char* where) {
        ++internal_errors;
        last_where = where ? where : "";
    };
    h.out_of_memory = [this](const char* label, int64_t needed, int64_t, int64_t) {
        ++out_of_memory;
        last_where = label ? label : "";
        last_needed = needed;
    };
    h.missing_key = [this](int16_t, int16_t, int16_t, int16_t) { ++missing_keys; };
    Fail_Init(h);
}

} // namespace tamrin::platform
