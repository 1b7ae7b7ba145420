/*
 * Gathers the font indexes the document's texts use into a named table for writing, and after a
 * read turns a stored table into a map to local indexes and rewrites every text's fonts through
 * it. All three walk the same texts: text blocks with a text record, in units that have content,
 * so clone units are skipped. Map_Fonts must run before Remap_Text_Fonts, which consumes its map.
 */
#include "project/project_fonts.h"

#include <algorithm>

#include "content/text_rec.h"
#include "content/text_validate.h"
#include "content/unit_content.h"

using namespace tamrin::content;
using namespace tamrin::document;

namespace tamrin::project {

namespace {

// Every text record of the document's own (non-clone) units.
void For_Each_Text(const a_doc_rec& doc, const std::function<void(a_om_rec&)>& f) {
    for (uint32_t ux = 1; ux <= doc.doc_template.nunits; ++ux) {
        const auto& u = doc.doc_units[ux - 1];
        if (!u || !u->content) continue;
        a_oj_master& m = u->content->oj;
        for (int32_t omx = 1; omx <= m.nlist; ++omx)
            if (m.at(omx).kind == TEXT_BLOCK && m.at(omx).om) f(*m.at(omx).om);
    }
}

} // namespace

std::vector<a_stored_font> Collect_Fonts(const a_doc_rec& doc,
                                         const std::function<std::u16string(uint32_t)>& font_name) {
    std::vector<a_stored_font> fonts;
    const auto add = [&](uint32_t fontx) {
        // Index 0 means no font and is never stored; once MAXNFONTS entries are held, later fonts
        // are dropped, and the linear scan keeps each index once.
        if (fontx == 0 || fonts.size() >= MAXNFONTS) return;
        if (std::any_of(fonts.begin(), fonts.end(), [&](const a_stored_font& f) { return f.index == fontx; }))
            return;
        fonts.push_back(a_stored_font{fontx, font_name(fontx)});
    };
    For_Each_Text(doc, [&](a_om_rec& om) {
        add(om.fontx);
        // Character runs are 1-based and are read only up to MAX_NXYL, even when nxyl claims more.
        for (int32_t cx = 1; cx <= om.nxyl && cx <= MAX_NXYL; ++cx)
            add(om.xyl[cx].cc_fontx);
    });
    return fonts;
}

a_font_map Map_Fonts(const std::vector<a_stored_font>& fonts,
                     const std::function<uint32_t(const std::u16string&)>& font_index,
                     const std::function<uint32_t(const std::u16string&)>& choose) {
    a_font_map map;
    for (const a_stored_font& f : fonts) {
        if (map.to_local.count(f.index)) continue; // the first entry of an index holds
        // An empty name is never looked up, so it always counts as missing.
        uint32_t local = f.name.empty() ? 0 : font_index(f.name);
        if (local == 0) {
            map.missing = true;
            local = choose ? choose(f.name) : 0;
        }
        map.to_local[f.index] = local;
    }
    return map;
}

void Remap_Text_Fonts(a_doc_rec& doc, const a_font_map& map, int32_t nfonts, uint32_t default_font) {
    // Example: with stored index 3 mapped to local 9, fontx 3 becomes 9; fontx 5, absent from the
    // table or mapped to 0, becomes the fallback.
    const auto local = [&](uint32_t stored, uint32_t fallback) {
        const auto it = map.to_local.find(stored);
        return it == map.to_local.end() || it->second == 0 ? fallback : it->second;
    };
    For_Each_Text(doc, [&](a_om_rec& om) {
        om.fontx = local(om.fontx, default_font);
        // A character font of 0 stays 0; any other that is unmapped becomes 0, not the text's
        // font.
        for (int32_t cx = 1; cx <= om.nxyl && cx <= MAX_NXYL; ++cx)
            if (om.xyl[cx].cc_fontx != 0) om.xyl[cx].cc_fontx = local(om.xyl[cx].cc_fontx, 0);
        OM_Validate(om, nfonts, default_font);
    });
}

} // namespace tamrin::project
