#pragma once
// Timing helpers shared by the benchmarks that compare an operation with a memcpy.

#include <cstddef>

namespace tamrin::bench {

// The calling thread's CPU time in seconds, so other processes on a shared machine do not
// skew a ratio.
double Cpu_Seconds();

// The best of seven timed memcpy calls of `bytes` bytes, in thread CPU seconds.
double Memcpy_Seconds(size_t bytes);

} // namespace tamrin::bench
