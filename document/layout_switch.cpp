#include "document/layout_switch.h"

#include "document/clone.h"
#include "document/doc_notify.h"

using namespace tamrin::layouts;

namespace tamrin::document {

a_sig_list Find_Sources() {
    a_sig_list sig;
    if (!g_doc.doc_open) return sig;
    for (uint32_t ux = 1; ux <= g_doc.doc_template.nunits; ++ux) {
        const a_doc_unit& u = g_doc.unit(ux);
        if (!u.clonef && Unit_Has_Content(u)) sig.push_back({ux, false});
    }
    return sig;
}

uint32_t Find_Exact_Source(a_sig_list& sig, int targ_kind) {
    for (a_sig_source& s : sig) {
        if (!s.used && g_doc.doc_template.unit(s.ux).kind == targ_kind) {
            s.used = true;
            return s.ux;
        }
    }
    return 0;
}

bool Find_Avail_Clone(const a_template& t, const a_template_mapping& map, uint32_t newx, uint32_t& parx) {
    for (uint32_t k = newx - 1; k >= 1; --k) {
        if (map[k - 1].mapkind == UMP_CLONE) continue;
        if (map[k - 1].mapkind == UMP_COPY && t.unit(k).kind == t.unit(newx).kind) {
            parx = map[k - 1].src_ux;
            return true;
        }
        return false;
    }
    return false;
}

void Calc_Template_Mapping(const a_template& t, a_template_mapping& map, a_sig_list& sig, bool& all_exact) {
    sig = Find_Sources();
    map.assign(t.nunits, a_unit_mapping{});
    bool exact = true;
    for (uint32_t n = 1; n <= t.nunits; ++n) {
        uint32_t src = Find_Exact_Source(sig, t.unit(n).kind);
        if (src != 0) {
            map[n - 1] = {UMP_COPY, src};
        } else if (Find_Avail_Clone(t, map, n, src)) {
            map[n - 1] = {UMP_CLONE, src};
        } else if (!Has_Flag(t.unit(n).uflags, UNIT_NOTINDEXED)) {
            exact = false;
        }
    }
    for (const a_sig_source& s : sig)
        if (!s.used) exact = false;
    all_exact = sig.empty() || exact;
}

a_template_mapping Remap_From_Choices(const a_template& t, const std::vector<uint32_t>& choices) {
    a_template_mapping map(t.nunits);
    for (uint32_t n = 1; n <= t.nunits; ++n) {
        const uint32_t src = n - 1 < choices.size() ? choices[n - 1] : 0;
        map[n - 1] = src ? a_unit_mapping{UMP_COPY, src} : a_unit_mapping{};
    }
    for (uint32_t n = 2; n <= t.nunits; ++n) {
        const a_unit_mapping& prev = map[n - 2];
        a_unit_mapping& cur = map[n - 1];
        if (t.unit(n).kind == t.unit(n - 1).kind && prev.mapkind == UMP_COPY && cur.mapkind == UMP_COPY &&
            prev.src_ux == cur.src_ux)
            cur.mapkind = UMP_CLONE;
    }
    return map;
}

void Do_Remap(const a_template& t, const a_template_mapping& map) {
    if (!g_doc.doc_open || !Is_Template_Usable(t)) return;
    Doc_Notify(&a_doc_listener::history_clear);
    std::unique_ptr<a_doc_unit> old_units[MAXNUNITS];
    const uint32_t old_n = g_doc.doc_template.nunits;
    for (uint32_t ux = 0; ux < old_n; ++ux)
        old_units[ux] = std::move(g_doc.doc_units[ux]);
    const int16_t copies = g_doc.doc_ncopies;
    g_doc.doc_template = t;
    New_Doc_Buffers();
    g_doc.doc_ncopies = copies;
    for (uint32_t n = 1; n <= t.nunits && n <= map.size(); ++n) {
        const a_unit_mapping& m = map[n - 1];
        if (m.mapkind == UMP_COPY && m.src_ux >= 1 && m.src_ux <= old_n && old_units[m.src_ux - 1]) {
            a_doc_unit& dst = g_doc.unit(n);
            Dispose_Unit_Content(dst);
            Map_Unit_Content(*old_units[m.src_ux - 1], dst);
        }
    }
    Select_Doc_Unit(1);
    Doc_Notify(&a_doc_listener::history_start);
    g_doc.doc_changed = true;
    for (auto& u : old_units) {
        if (u) Dispose_Unit_Content(*u);
        u.reset();
    }
}

a_switch_result Switch_Layout(const a_switch_steps& steps) {
    if (!g_doc.doc_open) return SWITCH_CANCELLED;
    if (g_doc.doc_changed && steps.ask_save) {
        const int answer = steps.ask_save();
        if (answer == 1) return SWITCH_CANCELLED;
        if (answer == 0 && !(steps.save && steps.save())) return SWITCH_CANCELLED;
    }
    a_template chosen{};
    if (!steps.pick_layout || !steps.pick_layout(chosen) || !Is_Template_Usable(chosen))
        return SWITCH_CANCELLED;
    a_template_mapping map;
    a_sig_list sig;
    bool exact = false;
    Calc_Template_Mapping(chosen, map, sig, exact);
    if (!exact) {
        std::vector<uint32_t> choices;
        if (!steps.ask_remap || !steps.ask_remap(chosen, map, choices)) return SWITCH_CANCELLED;
        map = Remap_From_Choices(chosen, choices);
    }
    Do_Remap(chosen, map);
    return SWITCH_DONE;
}

} // namespace tamrin::document
