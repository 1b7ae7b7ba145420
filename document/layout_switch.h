#pragma once
// Moving a project to another layout: which old unit feeds each new unit, the user's choices
// in the remap dialog turned into a mapping, and the remap itself.

#include <cstdint>
#include <functional>
#include <vector>

#include "document/doc.h"

namespace tamrin::document {

enum a_unit_mapping_kind : uint8_t { UMP_EMPTY, UMP_CLONE, UMP_COPY };

struct a_unit_mapping {
    a_unit_mapping_kind mapkind = UMP_EMPTY;
    uint32_t src_ux = 0; // UMP_COPY: the old unit whose content is taken; UMP_CLONE: the old
                         // unit its master copies
};

// One entry per unit of the new layout (entry n - 1 for unit n).
using a_template_mapping = std::vector<a_unit_mapping>;

struct a_sig_source {
    uint32_t ux; // an old unit with content of its own
    bool used;
};
using a_sig_list = std::vector<a_sig_source>;

// The old units that carry content: neither clones nor empty, in unit order.
a_sig_list Find_Sources();

// The first source not yet taken whose old unit has kind targ_kind, marked taken; 0 if none.
uint32_t Find_Exact_Source(a_sig_list& sig, int targ_kind);

// For new unit newx: walking back over clones, the first other unit when it is a copy of
// newx's kind; its source goes into parx. False if there is none.
bool Find_Avail_Clone(const layouts::a_template& t, const a_template_mapping& map, uint32_t newx,
                      uint32_t& parx);

// The automatic mapping; all_exact tells whether the remap needs no dialog.
void Calc_Template_Mapping(const layouts::a_template& t, a_template_mapping& map, a_sig_list& sig,
                           bool& all_exact);

// The remap dialog's OK: choices[n - 1] is the old unit chosen for new unit n, 0 for "Empty".
// Rows with a source become copies; a unit whose predecessor has its kind and copies the same
// source becomes a clone.
a_template_mapping Remap_From_Choices(const layouts::a_template& t, const std::vector<uint32_t>& choices);

// Installs template t with fresh units and copies each UMP_COPY source's content into its
// unit; the old units are disposed of afterwards. The project now differs from its file, so
// doc_changed is set, and the copies count is kept.
void Do_Remap(const layouts::a_template& t, const a_template_mapping& map);

// The conversation of "To Different Layout", each step supplied by the interface.
struct a_switch_steps {
    // Unsaved changes: 0 save (then save: false stops), 1 cancel, 2 don't save.
    std::function<int()> ask_save;
    std::function<bool()> save;
    // The chosen layout, expanded; false when the user chose none.
    std::function<bool(layouts::a_template& chosen)> pick_layout;
    // The remap dialog: fills choices, false for Cancel.
    std::function<bool(const layouts::a_template& t, const a_template_mapping& map,
                       std::vector<uint32_t>& choices)>
        ask_remap;
};

enum a_switch_result { SWITCH_DONE, SWITCH_CANCELLED };
a_switch_result Switch_Layout(const a_switch_steps& steps);

} // namespace tamrin::document
