/*
 * Holds the print state. Print_Init keeps the inputs after bringing their media into range, and
 * Print_Reset rebuilds g_print from those inputs. A reset therefore drops a job's state, along
 * with any device or hooks set later through the setters.
 */
#include "print/print_state.h"

#include <algorithm>
#include <utility>

namespace tamrin::print {

a_print_rec g_print;

namespace {

a_print_inputs g_inputs; // what Print_Reset returns to

} // namespace

void Print_Init(const a_print_inputs& in) {
    g_inputs = in;
    Media_Validate(g_inputs.media);
    Print_Reset();
}

void Print_Reset() {
    g_print.unitcache = a_unitcache{};
    g_print = a_print_rec{};
    g_print.device = g_inputs.device;
    g_print.hooks = g_inputs.hooks;
    g_print.media = g_inputs.media;
    g_print.layout_texts = g_inputs.layout_texts;
    Print_Set_Options(g_inputs.options);
}

void Print_Shutdown() {
    g_inputs = a_print_inputs{};
    g_print = a_print_rec{};
}

void Print_Set_Options(const a_print_options& options) {
    g_print.options = options;
    // Copies are held to 1 to 999 and dpi to 36 to 2400, so 0 copies becomes 1 and 4800 dpi
    // becomes 2400.
    g_print.options.copies = std::clamp<int16_t>(options.copies, 1, 999);
    g_print.options.dpi = std::clamp<int16_t>(options.dpi, 36, 2400);
}

platform::a_page_device* Print_Set_Device(platform::a_page_device* device) {
    platform::a_page_device* was = g_print.device;
    g_print.device = device;
    return was;
}

a_print_hooks Print_Set_Hooks(a_print_hooks hooks) {
    // The previous hooks go back to the caller so that it can restore them.
    a_print_hooks was = std::move(g_print.hooks);
    g_print.hooks = std::move(hooks);
    return was;
}

} // namespace tamrin::print
