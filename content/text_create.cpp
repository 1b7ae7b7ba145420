#include "content/text_create.h"

#include "content/selection.h"
#include "content/text_bytes.h"
#include "content/text_controls.h"
#include "content/text_params.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "layouts/record/layout_ids.h"
#include "platform/font_list.h"
#include "platform/utf16.h"

using namespace tamrin::layouts;

namespace tamrin::content {

namespace {

Point Default_Center(const Rect& pb, int32_t kind) {
    int32_t h = (pb.left + pb.right) / 2;
    if (kind == UNIT_MINICD_LID2 || kind == UNIT_JEWEL_LID2) h = (pb.left + 3 * pb.right) / 4;
    if (kind == UNIT_DVDBOX_WRAP) h = pb.right - Rect_Width(pb) * 24 / 100;
    return MakePoint(h, (pb.top + pb.bottom) / 2);
}

// Appends rec to m; the table owns it from here (nothing is kept when it is full).
int32_t Append_Text(a_oj_master& m, a_om_ptr rec) {
    return Obj_Append(m, TEXT_BLOCK, nullptr, std::move(rec));
}

void Lay_Out(int32_t omx, a_om_rec& om) {
    Begin_Text_Change(om);
    End_Text_Change(omx, om);
}

} // namespace

void Calc_New_Anchor(const a_om_content* basis, Point& center, Point& anchor, int16_t& radius) {
    const a_text_unit& u = Current_Text_Unit();
    const Rect& pb = u.paintbounds;
    if (!basis) {
        center = Default_Center(pb, u.kind);
        anchor = MakePoint(pb.right / 2, (3 * pb.top + pb.bottom) / 4);
        radius = g_text.controls.value[TP_RADIUS];
        return;
    }
    center = basis->rotcenter;
    radius =
        int16_t(basis->radius - 10 < Text_Param_Min(TP_RADIUS) ? basis->radius + 10 : basis->radius - 10);
    anchor = MakePoint(basis->anchor.h, basis->anchor.v + Rect_Height(basis->bbox));
    Rect inset = pb;
    InsetRect(inset, 20, 20);
    if (!PtInRect(anchor, inset))
        anchor = MakePoint((inset.left + inset.right) / 2, (inset.top + inset.bottom) / 2);
}

int32_t OM_New(a_oj_master& m) {
    a_om_ptr r = New_OM_Rec();
    Sliders_To_OM(g_text.controls, g_text.palette, ALL_COLORBARS, *r);
    Calc_New_Anchor(nullptr, r->rotcenter, r->anchor, r->radius);
    r->targwidth = NEW_TEXT_TARGWIDTH;
    return Append_Text(m, std::move(r));
}

int32_t Text_New4(a_oj_master& m, Point center, Point anchor, int16_t radius, std::u16string_view ss) {
    const int32_t omx = OM_New(m);
    if (omx == 0) return 0;
    a_om_rec& om = *m.at(omx).om;
    om.rotcenter = center;
    om.anchor = anchor;
    om.radius = radius;
    om.targwidth = NEW_TEXT_TARGWIDTH;
    UniStr_To_OM(om, ss);
    Lay_Out(omx, om);
    return omx;
}

int32_t Text_New2(a_oj_master& m, Point tanchor, const a_om_content* basis, std::u16string_view ss) {
    Point center, anchor;
    int16_t radius = 0;
    Calc_New_Anchor(basis, center, anchor, radius);
    if (tanchor.h != NO_ANCHOR.h || tanchor.v != NO_ANCHOR.v) anchor = tanchor;
    const int32_t omx = Text_New4(m, center, anchor, radius, ss);
    if (omx != 0) Selection_Set1(m, omx);
    return omx;
}

bool Text_Inject_Unicode(a_oj_master& m, std::u16string_view ubuf) {
    if (g_text.hooks.edit_insert && g_text.hooks.edit_insert(ubuf)) return true;
    if (Is_Table_Full(m)) return false;
    return Text_New2(m, NO_ANCHOR, nullptr, ubuf) != 0;
}

bool Text_Inject_Roman(a_oj_master& m, std::string_view abuf) {
    std::u16string u;
    if (platform::Is_Valid_Utf8(abuf))
        u = platform::Utf8_To_Utf16(abuf);
    else
        for (char c : abuf)
            u += char16_t(uint8_t(c));
    if (u.size() > size_t(MAX_NXYL - 1)) u.resize(size_t(MAX_NXYL - 1));
    return Text_Inject_Unicode(m, u);
}

int32_t OM_Dup(a_oj_master& m, const a_om_content& basis) {
    if (Is_Table_Full(m)) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return 0;
    }
    a_om_ptr r = OM_Copy(basis);
    Calc_New_Anchor(&basis, r->rotcenter, r->anchor, r->radius);
    const int32_t omx = Append_Text(m, std::move(r));
    if (omx == 0) return 0;
    m.at(omx).flags = PENDING_FLAG | VISIBLE_FLAG;
    Lay_Out(omx, *m.at(omx).om);
    return omx;
}

int32_t Do_Paste_OM(a_oj_master& m, const std::vector<uint8_t>& bytes) {
    const a_om_ptr pasted =
        OM_From_Clip_Bytes(bytes, platform::Count_Fonts(), uint32_t(platform::Default_FontX()));
    return pasted ? OM_Dup(m, *pasted) : 0;
}

a_text_scrap Scrap_Add_OM(const a_om_content& om) {
    platform::a_byte_writer w;
    OM_Write(w, om);
    return a_text_scrap{w.Take(), OM_To_Str(om)};
}

} // namespace tamrin::content
