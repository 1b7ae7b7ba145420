#include <gtest/gtest.h>

#include "effects/effect_isa.h"

using namespace tamrin::effects;

TEST(Effect_Isa, vector_code_is_built_exactly_where_the_build_asks_for_it) {
    // catches: an x86-64 build whose effects lack the vector definition, so that every vector
    // kernel and every comparison with its portable twin is silently skipped; or a portable build
    // that still chooses vector code
    EXPECT_EQ(Effect_Vector_Built(), TAMRIN_VECTOR_EXPECTED != 0);
    if (!Effect_Vector_Built()) {
        EXPECT_FALSE(Effect_Avx2_Usable());
    }
}
