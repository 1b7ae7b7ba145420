#include "app/dwell.h"

#include "app/main_loop.h"
#include "app/main_state.h"

namespace tamrin::app {

bool Dwell_Step(a_main_state& st, Point mouse, int32_t now) {
    if (!st.null_flag) {
        // The first idle step after a click or key starts the watch.
        st.null_flag = true;
        st.dead_pending = true;
        st.idle_start = now;
        st.dead_start = now;
        st.dead_pos = mouse;
    }
    if (mouse.h == st.dead_pos.h && mouse.v == st.dead_pos.v) {
        if (st.dead_pending && now - st.dead_start > DWELL_TICKS) {
            st.dead_pending = false;
            ++st.dwell_steps;
            return true;
        }
        return false;
    }
    st.dead_start = now;
    st.dead_pos = mouse;
    return false;
}

} // namespace tamrin::app
