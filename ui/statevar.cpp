#include "ui/statevar.h"

#include "platform/fail.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

uint8_t pending_op = 0;

namespace {

constexpr uint8_t OP_NOP = 0;

constexpr a_sv_set Uses() {
    return 0;
}
template <typename... T> constexpr a_sv_set Uses(a_statevar first, T... rest) {
    return SV_Bit(first) | Uses(rest...);
}

struct a_sv_desc {
    a_statevar_type type;
    a_statevar_link link;
    a_sv_set uses;
};

// The fixed part of the table, in table order.
constexpr a_sv_desc SV_DESC[SV_COUNT] = {
    {BOOL_SVT, NO_LINK, 0},     // SV_SOUND_OPTION
    {BOOL_SVT, NO_LINK, 0},     // SV_SCROLL_OPTION
    {BOOL_SVT, NO_LINK, 0},     // SV_ECHO_OPTION
    {BOOL_SVT, NO_LINK, 0},     // SV_HISTORY_OPTION
    {BOOL_SVT, NO_LINK, 0},     // SV_STATUS_OPTION
    {BOOL_SVT, NO_LINK, 0},     // SV_CUTLINES_OPTION: no value, never set
    {BOOL_SVT, NO_LINK, 0},     // SV_TINYCURS_OPTION
    {ENUM_SVT, NO_LINK, 0},     // SV_PHASE
    {ENUM_SVT, NO_LINK, 0},     // SV_TXEDIT_PHASE
    {INT16_SVT, NO_LINK, 0},    // SV_ZOOM_IX
    {INT16_SVT, NO_LINK, 0},    // SV_TOOL_SELECTION
    {BOOL_SVT, TOGGLE_LINK, 0}, // SV_SYMMETRY_ENABLED
    {BOOL_SVT, TOGGLE_LINK, 0}, // SV_STENCIL_ENABLED
    {BOOL_SVT, NO_LINK, 0},     // SV_TOOL_SHOW
    {BOOL_SVT, NO_LINK, 0},     // SV_DOC_CHANGED
    {BOOL_SVT, NO_LINK, 0},     // SV_DOC_OPEN
    {POINT_SVT, NO_LINK, 0},    // SV_EDIT_FOCUS
    {INT16_SVT, NO_LINK, 0},    // SV_LANGUAGE
    {CARD16_SVT, DERIVED_LINK, Uses(SV_ECHO_OPTION, SV_ZOOM_IX, SV_DOC_OPEN)}, // SV_NVIEWS
    {ENUM_SVT, NO_LINK, 0},                                                    // SV_TOOL_NET
    {ENUM_SVT, NO_LINK, 0},                                                    // SV_CURR_RING
    {ENUM_SVT, NO_LINK, 0},                                                    // SV_CURR_BAR
    {ENUM_SVT, NO_LINK, 0},                                                    // SV_FILL_KIND
    {POINT_SVT, DERIVED_LINK, Uses(SV_ZOOM_IX)},                               // SV_ZOOMFACTOR
    {VIRTUAL_SVT, NO_LINK, Uses(SV_PHASE, SV_LANGUAGE)},                       // SV_MENUBAR_CONFIG
    {VIRTUAL_SVT, NO_LINK,
     Uses(SV_SCROLL_OPTION, SV_ECHO_OPTION, SV_HISTORY_OPTION, SV_STATUS_OPTION, SV_PHASE, SV_TOOL_SHOW,
          SV_DOC_OPEN, SV_LANGUAGE, SV_CURR_BAR)}, // SV_CONFIG_ALL
    {VIRTUAL_SVT, NO_LINK, Uses(SV_CURR_RING)},    // SV_CONFIG_BSIDE
    {VIRTUAL_SVT, NO_LINK, Uses(SV_TOOL_NET)},     // SV_CONFIG_LSIDE
    {VIRTUAL_SVT, NO_LINK, 0},                     // SV_CONFIG_EDIT: only when marked
    {VIRTUAL_SVT, NO_LINK, Uses(SV_EDIT_FOCUS, SV_NVIEWS, SV_ZOOMFACTOR, SV_CONFIG_ALL)}, // SV_EDIT_ORIGIN
    {VIRTUAL_SVT, NO_LINK, Uses(SV_NVIEWS, SV_ZOOMFACTOR, SV_CONFIG_ALL)},                // SV_NAV_REDUCTION
    {VIRTUAL_SVT, NO_LINK, Uses(SV_EDIT_FOCUS)},                                          // SV_NAV_FRAME
    {VIRTUAL_SVT, NO_LINK,
     Uses(SV_SOUND_OPTION, SV_SCROLL_OPTION, SV_ECHO_OPTION, SV_HISTORY_OPTION, SV_STATUS_OPTION,
          SV_TINYCURS_OPTION, SV_PHASE, SV_ZOOM_IX, SV_STENCIL_ENABLED, SV_TOOL_SHOW, SV_DOC_CHANGED,
          SV_DOC_OPEN, SV_LANGUAGE, SV_MENUBAR_CONFIG)},    // SV_MENUBAR_CHECKMARKS
    {VIRTUAL_SVT, NO_LINK, Uses(SV_DOC_OPEN, SV_LANGUAGE)}, // SV_MENUBAR_TOPLEVEL
};

struct a_statevar_rec {
    bool changed = false;
    void* value = nullptr;
};

a_statevar_rec sv[SV_COUNT];
a_sv_reactions g_reactions;

// The entry's storage when sx has the expected type and is bound; otherwise an internal error
// (SV_CUTLINES_OPTION has no storage and is never set) and null, so that nothing is written.
void* Value_Ref(a_statevar sx, a_statevar_type type) {
    if (sx >= SV_COUNT || SV_DESC[sx].type != type || !sv[sx].value) {
        Internal_Error("SV_Set: wrong type or no storage");
        return nullptr;
    }
    return sv[sx].value;
}

void Changed(a_statevar sx, const a_sv_old& old) {
    sv[sx].changed = true;
    if (g_reactions.delta[sx]) g_reactions.delta[sx](old);
}

void Bind(a_statevar sx, void* ref) {
    sv[sx].value = ref;
}

} // namespace

a_sv_refs SV_Gs_Refs() {
    a_sv_refs r;
    r.phase = &gs.curr_phase;
    r.txedit_phase = &gs.txedit_phase;
    r.tool_show = &gs.tool_show;
    r.edit_focus = &gs.view_focus;
    r.nviews = &gs.nviews;
    r.tool_net = &gs.tool_net;
    r.curr_ring = &gs.curr_ring;
    r.curr_bar = &gs.curr_bar;
    r.fill_kind = &gs.fill_kind;
    r.zoomfactor = &gs.views[0].zoom_factor;
    r.zoom_ix = &gs.grid_vals[ZOOM_GRID];
    r.tool_selection = &gs.grid_vals[TOOL_GRID];
    r.symmetry_enabled = &gs.toggle_vals[SYMMETRY_TOGGLE];
    r.stencil_enabled = &gs.toggle_vals[STENCIL_TOGGLE];
    return r;
}

void SV_Init(const a_sv_refs& r, a_sv_reactions reactions) {
    for (auto& e : sv)
        e = a_statevar_rec{};
    Bind(SV_SOUND_OPTION, r.sound_option);
    Bind(SV_SCROLL_OPTION, r.scroll_option);
    Bind(SV_ECHO_OPTION, r.echo_option);
    Bind(SV_HISTORY_OPTION, r.history_option);
    Bind(SV_STATUS_OPTION, r.status_option);
    Bind(SV_TINYCURS_OPTION, r.tinycurs_option);
    Bind(SV_PHASE, r.phase);
    Bind(SV_TXEDIT_PHASE, r.txedit_phase);
    Bind(SV_ZOOM_IX, r.zoom_ix);
    Bind(SV_TOOL_SELECTION, r.tool_selection);
    Bind(SV_SYMMETRY_ENABLED, r.symmetry_enabled);
    Bind(SV_STENCIL_ENABLED, r.stencil_enabled);
    Bind(SV_TOOL_SHOW, r.tool_show);
    Bind(SV_DOC_CHANGED, r.doc_changed);
    Bind(SV_DOC_OPEN, r.doc_open);
    Bind(SV_EDIT_FOCUS, r.edit_focus);
    Bind(SV_LANGUAGE, r.language);
    Bind(SV_NVIEWS, r.nviews);
    Bind(SV_TOOL_NET, r.tool_net);
    Bind(SV_CURR_RING, r.curr_ring);
    Bind(SV_CURR_BAR, r.curr_bar);
    Bind(SV_FILL_KIND, r.fill_kind);
    Bind(SV_ZOOMFACTOR, r.zoomfactor);
    g_reactions = std::move(reactions);
    pending_op = OP_NOP;
}

void SV_Reset() {
    SV_Init(a_sv_refs{}, a_sv_reactions{});
}

void SV_Shutdown() {
    SV_Reset();
}

void SV_Set_Bool(a_statevar sx, bool newval) {
    auto* ref = static_cast<bool*>(Value_Ref(sx, BOOL_SVT));
    if (!ref || *ref == newval) return;
    a_sv_old old;
    old.b = *ref;
    *ref = newval;
    Changed(sx, old);
    if (SV_DESC[sx].link == TOGGLE_LINK && g_reactions.toggle_repaint) g_reactions.toggle_repaint(sx);
}

void SV_Set_Enum(a_statevar sx, uint8_t newval) {
    auto* ref = static_cast<uint8_t*>(Value_Ref(sx, ENUM_SVT));
    if (!ref || *ref == newval) return;
    a_sv_old old;
    old.e = *ref;
    *ref = newval;
    Changed(sx, old);
}

void SV_Set_Int(a_statevar sx, int16_t newval) {
    auto* ref = static_cast<int16_t*>(Value_Ref(sx, INT16_SVT));
    if (!ref || *ref == newval) return;
    a_sv_old old;
    old.i = *ref;
    *ref = newval;
    Changed(sx, old);
}

void SV_Set_Point(a_statevar sx, const Point& newval) {
    auto* ref = static_cast<Point*>(Value_Ref(sx, POINT_SVT));
    if (!ref || (ref->h == newval.h && ref->v == newval.v)) return;
    a_sv_old old;
    old.p = *ref;
    *ref = newval;
    Changed(sx, old);
}

void SV_Set_Virtual(a_statevar sx) {
    if (sx >= SV_COUNT || SV_DESC[sx].type != VIRTUAL_SVT) {
        Internal_Error("SV_Set_Virtual: not a virtual entry");
        return;
    }
    sv[sx].changed = true;
}

void SV_Finish() {
    a_sv_set unioned = 0;
    for (int i = 0; i < SV_COUNT; ++i) {
        const auto s = static_cast<a_statevar>(i);
        const a_sv_desc& d = SV_DESC[s];
        if (d.type == VIRTUAL_SVT) {
            if (sv[s].changed || (d.uses & unioned)) {
                if (g_reactions.action[s]) g_reactions.action[s]();
                sv[s].changed = false;
                unioned |= SV_Bit(s);
            }
        } else if (d.link == DERIVED_LINK) {
            // A derived entry's own flag is neither read nor cleared.
            if ((d.uses & unioned) && g_reactions.recalc[s] && g_reactions.recalc[s]()) unioned |= SV_Bit(s);
        } else if (sv[s].changed) {
            sv[s].changed = false;
            unioned |= SV_Bit(s);
        }
    }
}

void SV_Begin_Interaction() {
    pending_op = OP_NOP;
}

void SV_End_Interaction() {
    const bool doc_open = sv[SV_DOC_OPEN].value && *static_cast<bool*>(sv[SV_DOC_OPEN].value);
    const uint8_t phase =
        sv[SV_PHASE].value ? *static_cast<uint8_t*>(sv[SV_PHASE].value) : uint8_t{NULL_PHASE};
    if (doc_open && phase >= PAINT_PHASE && phase <= TEXT_PHASE && g_reactions.unit_uptodate)
        g_reactions.unit_uptodate();
    SV_Finish();
    Intf_CheckHilites();
    if (pending_op != OP_NOP && g_reactions.history_emit) g_reactions.history_emit(pending_op);
    SV_Finish();
}

void SV_Set_Pending(uint8_t op) {
    pending_op = op;
}

bool SV_Changed(a_statevar sx) {
    return sx < SV_COUNT && sv[sx].changed;
}

a_sv_set SV_Uses(a_statevar sx) {
    return sx < SV_COUNT ? SV_DESC[sx].uses : 0;
}

a_statevar_type SV_Type(a_statevar sx) {
    return sx < SV_COUNT ? SV_DESC[sx].type : VIRTUAL_SVT;
}

} // namespace tamrin::ui
