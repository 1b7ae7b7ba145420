#pragma once
// Tests that hold a vector kernel to its portable twin run only where the vector kernel can.

#include <gtest/gtest.h>

#include "effects/effect_isa.h"

// Skips the calling test, saying why, where the AVX2 kernels cannot run.
#define SKIP_UNLESS_AVX2()                                                                                   \
    if (!tamrin::effects::Effect_Avx2_Usable())                                                              \
    GTEST_SKIP() << (tamrin::effects::Effect_Vector_Built() ? "this processor has no AVX2"                   \
                                                            : "this build has no vector code")

// Skips the calling test, saying why, where the vector kernels are not built.
#define SKIP_UNLESS_VECTOR_BUILT()                                                                           \
    if (!tamrin::effects::Effect_Vector_Built()) GTEST_SKIP() << "this build has no vector code"
