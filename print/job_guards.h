#pragma once
// Scope guards of a print job: rendering reads the printed layout's media sizes for the length
// of a page, and memory that cannot be had stops the job instead of the program.

#include "layouts/unit_shape.h"
#include "platform/fail.h"

namespace tamrin::print {

class a_render_shape_guard {
  public:
    explicit a_render_shape_guard(const layouts::a_shape_context& ctx);
    ~a_render_shape_guard();
    a_render_shape_guard(const a_render_shape_guard&) = delete;
    a_render_shape_guard& operator=(const a_render_shape_guard&) = delete;

  private:
    layouts::a_shape_context was_;
};

// Out of memory sets g_print.out_of_memory while the guard lives; the program's hook returns.
class a_job_memory_guard {
  public:
    a_job_memory_guard();
    ~a_job_memory_guard();
    a_job_memory_guard(const a_job_memory_guard&) = delete;
    a_job_memory_guard& operator=(const a_job_memory_guard&) = delete;

  private:
    platform::a_out_of_memory_hook was_;
};

} // namespace tamrin::print
