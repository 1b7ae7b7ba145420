#pragma once
// Which kernels of the effects can run. Builds for x86-64 hold vector code: SSE2 kernels, which
// every x86-64 processor runs, and AVX2 kernels, chosen at run time. Portable builds
// (TAMRIN_PORTABLE, and every other processor) hold only the portable twins, which give the same
// bytes. Inside the effects' own sources TAMRIN_VECTOR is defined exactly when the vector code is
// built; files named *_avx2.cpp are left out of the other builds.

namespace tamrin::effects {

// Whether this build holds the vector kernels.
bool Effect_Vector_Built();
// Whether the AVX2 kernels can run: built, and this processor has AVX2. Every choice between an
// AVX2 kernel and its portable twin asks this.
bool Effect_Avx2_Usable();

} // namespace tamrin::effects

// Marks a function compiled for AVX2 (GCC and clang both honour it, unlike a file-wide pragma).
// Such functions have internal linkage and run only after Effect_Avx2_Usable() said yes.
#define EFFECT_AVX2 __attribute__((target("avx2")))
