/*
 * Scope guards that swap in a job setting and put the old one back on destruction: the render
 * shape context, and the out-of-memory hook, which in the meantime only sets
 * g_print.out_of_memory.
 */
#include "print/job_guards.h"

#include <utility>

#include "print/print_state.h"
#include "render/outer_mask.h"

namespace tamrin::print {

a_render_shape_guard::a_render_shape_guard(const layouts::a_shape_context& ctx)
    : was_(render::g_render.shape) {
    render::Render_Set_Shape(ctx);
}

a_render_shape_guard::~a_render_shape_guard() {
    render::Render_Set_Shape(was_);
}

a_job_memory_guard::a_job_memory_guard()
    : was_(platform::Fail_Swap_Out_Of_Memory(
          [](const char*, int64_t, int64_t, int64_t) { g_print.out_of_memory = true; })) {}

a_job_memory_guard::~a_job_memory_guard() {
    platform::Fail_Swap_Out_Of_Memory(std::move(was_));
}

} // namespace tamrin::print
