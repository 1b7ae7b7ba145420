#include "effects/effect_isa.h"

namespace tamrin::effects {

bool Effect_Vector_Built() {
#if TAMRIN_VECTOR
    return true;
#else
    return false;
#endif
}

bool Effect_Avx2_Usable() {
#if TAMRIN_VECTOR
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace tamrin::effects
