/*
 * Builds and converts text records: resetting characters to defaults, making a record that holds
 * only the end marker, copying stored content into a fresh record, and moving between UTF-16
 * strings and the 1-based character array. Characters sit in xyl[1..nxyl-1] with the end marker at
 * xyl[nxyl], so every loop runs cx from 1 while cx < nxyl. It also sorts layouts by how they may
 * be moved and by shape.
 */
#include "content/text_rec.h"

namespace tamrin::content {

void a_om_deleter::operator()(a_om_rec* om) const {
    delete om;
}

void Set_XYL_Defaults(a_xyl_char& c) {
    // Value-initialising zeroes every field, clearing nudges, styles and the per-character font;
    // cc_size is then set to 100, which Calc_Text_Size treats like 0, as the plain text size.
    c = a_xyl_char{};
    c.cc_size = 100;
}

a_om_ptr New_OM_Rec() {
    a_om_ptr om(new a_om_rec());
    Set_XYL_Defaults(om->xyl[1]);
    om->xyl[1].cc_char = CHAR_EOS;
    om->xyl[1].mm_cat = CC_EOS;
    om->nxyl = 1;
    return om;
}

a_om_ptr OM_Copy(const a_om_content& src) {
    a_om_ptr om(new a_om_rec());
    // Assigning through the base-class reference copies only the stored content; the new record's
    // cache stays default-constructed.
    static_cast<a_om_content&>(*om) = src;
    return om;
}

void UniStr_To_OM(a_om_rec& om, std::u16string_view ss) {
    int32_t n = 0;
    for (char16_t c : ss) {
        // Stopping after MAX_NXYL - 1 (3,999) characters keeps slot n + 1 for the end marker
        // inside xyl; a zero code unit also ends the input.
        if (c == 0 || n >= MAX_NXYL - 1) break;
        // Line feeds are dropped and OM_To_Str writes one after each carriage return, so "a\r\nb"
        // comes back unchanged while a lone line feed is lost.
        if (c == CHAR_LF) continue;
        Set_XYL_Defaults(om.xyl[++n]);
        om.xyl[n].cc_char = c;
    }
    Set_XYL_Defaults(om.xyl[n + 1]);
    om.xyl[n + 1].cc_char = CHAR_EOS;
    om.xyl[n + 1].mm_cat = CC_EOS;
    om.nxyl = n + 1;
    // Zeroing progress clears READY_COORD, so the next OM_BringUpToDate lays the new characters
    // out again.
    om.cache.progress = 0;
}

std::u16string OM_To_Str(const a_om_content& om) {
    std::u16string s;
    for (int32_t cx = 1; cx < om.nxyl; ++cx) {
        s += om.xyl[cx].cc_char;
        if (om.xyl[cx].cc_char == CHAR_CR) s += CHAR_LF;
    }
    return s;
}

uint8_t Valid_Layout(uint8_t layout) {
    return layout < NLAYOUTS ? layout : uint8_t(LAYOUT_HORZ);
}

a_move_class Layout_Move_Class(uint8_t layout) {
    switch (layout) {
    case LAYOUT_HORZ:
    case LAYOUT_90:
    case LAYOUT_VERT:
    case LAYOUT_270:
        return MOVES_XY;
    case LAYOUT_CONTOUR:
        return MOVES_Y;
    case LAYOUT_CIRC_CW:
    case LAYOUT_CIRC_CCW:
    case LAYOUT_SPIRAL_CW:
    case LAYOUT_SPIRAL_CCW:
    case LAYOUT_SPOKE:
        return MOVES_POLAR;
    default:
        return MOVES_NULL;
    }
}

bool Is_Straight_Layout(uint8_t layout) {
    return layout == LAYOUT_HORZ || layout == LAYOUT_90 || layout == LAYOUT_270;
}

bool Is_Circular_Layout(uint8_t layout) {
    return layout == LAYOUT_CIRC_CW || layout == LAYOUT_CIRC_CCW;
}

bool Is_Spiral_Layout(uint8_t layout) {
    return layout == LAYOUT_SPIRAL_CW || layout == LAYOUT_SPIRAL_CCW;
}

} // namespace tamrin::content
