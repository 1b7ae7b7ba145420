/*
 * Sets the size (scalingh and scalingv, in thousandths) and placement of photo and symbol records.
 * The menu commands walk the selected entries with Obj_Enum, change the spec, recompute dst_box
 * with Photo_Calc_DstBox and mark the entry; flips, inversion, turns and the end of a resize also
 * record one history step through the history hook. A corner drag is split in three:
 * Photo_Resize_Begin stores the fixed corner, the centre and the source size in an a_photo_resize,
 * Photo_Resize_Step turns a mouse cell into sizes and a box, and Track_Photo_Scaling runs both by
 * mode.
 */
#include "content/photo_scale.h"

#include <algorithm>
#include <cstdlib>

using namespace tamrin::effects;

namespace tamrin::content {

// Holding the value to 1..SCALING_LIMIT keeps the int16_t cast from wrapping: 40000 becomes 32767,
// and 0 or a negative value becomes 1.
int16_t Clamp_Scaling(int64_t thousandths) {
    return static_cast<int16_t>(std::clamp<int64_t>(thousandths, 1, SCALING_LIMIT));
}

bool PH_Subset_Size(a_ph_rec& ph, int32_t& sw, int32_t& sh) {
    sw = Rect_Width(ph.spec.subset);
    sh = Rect_Height(ph.spec.subset);
    // An empty subset stands for the whole picture (stored files and the clipboard carry it).
    if (sw <= 0 || sh <= 0) PH_Source_Size(ph, sw, sh);
    // Both sides must be positive. A 100 × 0 subset falls back to the source size, and a failed
    // lookup gives 0 × 0 and false.
    if (sw > 0 && sh > 0) return true;
    sw = sh = 0;
    return false;
}

int16_t Calc_Default_Scaling(int32_t pw, int32_t ph, int32_t w, int32_t h) {
    // A picture that fits on both sides keeps 1000, so the default never enlarges it.
    if (pw <= 0 || ph <= 0 || (pw <= w && ph <= h)) return 1000;
    // The smaller of the two ratios makes both sides fit. For a 2000 × 1000 picture in an 800 ×
    // 600 unit: 800000/2000 = 400 and 600000/1000 = 600, so the result is 400 before the slider
    // clamp.
    const int64_t s = std::min(int64_t{w} * 1000 / pw, int64_t{h} * 1000 / ph);
    return static_cast<int16_t>(std::clamp<int64_t>(s, SPEC_SCALING.min, SPEC_SCALING.max));
}

Point Calc_New_Center(const a_oj_master& m, int32_t basex, const Rect& bounds) {
    Point c = MakePoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    // Only a valid index whose entry has a record is compared. The 40-cell offset keeps a new
    // photo from landing exactly on that entry's centre.
    if (basex >= 1 && basex <= m.nlist && m.at(basex).ph && m.at(basex).ph->dst_center.h == c.h &&
        m.at(basex).ph->dst_center.v == c.v)
        c = MakePoint(c.h + 40, c.v + 40);
    return c;
}

bool Photo_Scale(a_ph_rec& ph, a_scale_command cmd, const Rect& bounds) {
    int32_t sw = 0, sh = 0;
    if (!PH_Subset_Size(ph, sw, sh)) return false;
    // fh and fv are the sizes that make the subset's width or height equal the unit's. A 400-wide
    // subset in an 800-wide unit gives fh = 2000. PH_Subset_Size guarantees that neither divisor
    // is zero.
    const int64_t fh = int64_t{Rect_Width(bounds)} * 1000 / sw;
    const int64_t fv = int64_t{Rect_Height(bounds)} * 1000 / sh;
    const Point c = MakePoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    switch (cmd) {
    // Both axes get the same size, so proportions are kept. Only the horizontal centre moves; the
    // vertical position stays as it was.
    case SCALE_FIT_H:
        ph.spec.scalingh = ph.spec.scalingv = Clamp_Scaling(fh);
        ph.dst_center.h = c.h;
        break;
    case SCALE_FIT_V:
        ph.spec.scalingh = ph.spec.scalingv = Clamp_Scaling(fv);
        ph.dst_center.v = c.v;
        break;
    // The larger factor covers the unit on both sides with proportions kept. Setting constrainf
    // makes later corner drags keep proportions too, because Photo_Resize_Begin reads it into
    // r.constrain.
    case SCALE_COVER_P:
        ph.spec.scalingh = ph.spec.scalingv = Clamp_Scaling(std::max(fh, fv));
        ph.spec.constrainf = 1;
        ph.dst_center = c;
        break;
    // Each axis is fitted on its own, so the picture is stretched to the unit exactly, and
    // constrainf is cleared.
    case SCALE_COVER_D:
        ph.spec.scalingh = Clamp_Scaling(fh);
        ph.spec.scalingv = Clamp_Scaling(fv);
        ph.spec.constrainf = 0;
        ph.dst_center = c;
        break;
    }
    return true;
}

bool Photo_Scale_Selected(a_oj_master& m, a_scale_command cmd, const Rect& bounds) {
    const a_kindset kinds = Kind_Bit(PHOTO_BLOCK) | Kind_Bit(SYMBOL_BLOCK);
    int32_t omx = ENUM_INIT;
    // Requires exactly one selected photo or symbol: it is counted first, then enumerated to get
    // its index.
    if (Obj_Count(m, kinds, true) != 1 || !Obj_Enum(m, omx, kinds, true, true) || !m.at(omx).ph) return false;
    // The entry is marked before and after the change, so both the old box and the new box are
    // marked.
    Obj_Mark(m, omx);
    if (!Photo_Scale(*m.at(omx).ph, cmd, bounds)) return false;
    Photo_Calc_DstBox(*m.at(omx).ph);
    Obj_Mark(m, omx);
    return true;
}

namespace {

void Record(a_oj_history_op op) {
    Obj_Hook(&a_oj_hooks::history, op);
}

} // namespace

int32_t Photo_Toggle_Selected(a_oj_master& m, a_photo_toggle which) {
    int32_t n = 0;
    for (int32_t omx = ENUM_INIT;
         Obj_Enum(m, omx, Kind_Bit(PHOTO_BLOCK) | Kind_Bit(SYMBOL_BLOCK), true, true);) {
        a_spec& s = m.at(omx).ph->spec;
        // Binds a reference to the chosen flag; any value other than the two flips toggles invert.
        BOOL8& f = which == TOGGLE_FLIPX ? s.flipx : which == TOGGLE_FLIPY ? s.flipy : s.invert;
        f = f ? 0 : 1;
        Photo_Calc_DstBox(*m.at(omx).ph);
        Obj_Mark(m, omx);
        ++n;
    }
    // One history step covers the whole batch, and only when at least one entry changed.
    if (n > 0) Record(which == TOGGLE_INVERT ? OP_PHOTO_INVERT : OP_PHOTO_FLIP);
    return n;
}

int16_t Quarter_Turn(int16_t angle, bool clockwise) {
    // Angles assume the input already lies in −1800..1800, so one correction is enough. For
    // example, 1800 turned counter-clockwise gives 2700, which becomes −900; −1800 turned
    // clockwise gives −2700, which becomes 900.
    int32_t a = angle + (clockwise ? -900 : 900);
    if (a < -1800) a += 3600;
    if (a > 1800) a -= 3600;
    return static_cast<int16_t>(a);
}

int32_t Photo_Rotate_Selected(a_oj_master& m, bool clockwise) {
    int32_t n = 0;
    for (int32_t omx = ENUM_INIT;
         Obj_Enum(m, omx, Kind_Bit(PHOTO_BLOCK) | Kind_Bit(SYMBOL_BLOCK), true, true);) {
        a_ph_rec& ph = *m.at(omx).ph;
        Obj_Mark(m, omx);
        ph.spec.angle = Quarter_Turn(ph.spec.angle, clockwise);
        Photo_Calc_DstBox(ph);
        Obj_Mark(m, omx);
        ++n;
    }
    if (n > 0) Record(OP_PHOTO_ANGLE);
    return n;
}

bool Photo_Resize_Begin(a_ph_rec& ph, a_obj_part part, a_photo_resize& r) {
    const Rect& b = ph.dst_box;
    switch (part) {
    case ULCORNER_PART:
        // dirh and dirv point from the fixed corner toward the grabbed one. Dragging the
        // upper-left corner therefore grows the box up and to the left, away from the lower-right
        // corner.
        r.fixed = MakePoint(b.right, b.bottom), r.dirh = -1, r.dirv = -1;
        break;
    case URCORNER_PART:
        r.fixed = MakePoint(b.left, b.bottom), r.dirh = 1, r.dirv = -1;
        break;
    case LRCORNER_PART:
        r.fixed = MakePoint(b.left, b.top), r.dirh = 1, r.dirv = 1;
        break;
    case LLCORNER_PART:
        r.fixed = MakePoint(b.right, b.top), r.dirh = -1, r.dirv = 1;
        break;
    // Edge and body parts cannot start a resize. A picture without size also answers false,
    // through PH_Subset_Size.
    default:
        return false;
    }
    r.center = ph.dst_center;
    r.constrain = ph.spec.constrainf != 0;
    return PH_Subset_Size(ph, r.sw, r.sh);
}

void Photo_Resize_Step(const a_photo_resize& r, Point cell, bool alt, int16_t& scalingh, int16_t& scalingv,
                       Rect& box) {
    const Point from = alt ? r.center : r.fixed;
    // About the centre the distance to the mouse is half the new size.
    const int32_t sw = alt ? std::max(1, r.sw / 2) : r.sw, sh = alt ? std::max(1, r.sh / 2) : r.sh;
    int64_t h = int64_t{std::abs(cell.h - from.h)} * 1000 / sw;
    int64_t v = int64_t{std::abs(cell.v - from.v)} * 1000 / sh;
    h = std::clamp<int64_t>(h, SPEC_SCALING.min, SPEC_SCALING.max);
    v = std::clamp<int64_t>(v, SPEC_SCALING.min, SPEC_SCALING.max);
    // With constrain, the larger size wins, so the box reaches the mouse on at least one axis and
    // keeps its proportions.
    if (r.constrain) h = v = std::max(h, v);
    scalingh = static_cast<int16_t>(h);
    scalingv = static_cast<int16_t>(v);
    Point size;
    // The box size comes from the clamped sizes, not from the raw mouse distance, so the box stays
    // within the slider range.
    Apply_Scaling_Pt(scalingh, scalingv, MakePoint(r.sw, r.sh), size);
    if (alt) {
        box = Calc_Photo_Dest_Box(r.center, MakeRect(0, 0, size.h, size.v));
        return;
    }
    // For example, a fixed corner at (500, 400), directions −1, −1 and a size of 200 × 100 give h2
    // = 300 and v2 = 300. min and max then order the box as 300, 300, 500, 400.
    const int32_t h2 = r.fixed.h + r.dirh * size.h, v2 = r.fixed.v + r.dirv * size.v;
    box = MakeRect(std::min<int32_t>(r.fixed.h, h2), std::min<int32_t>(r.fixed.v, v2),
                   std::max<int32_t>(r.fixed.h, h2), std::max<int32_t>(r.fixed.v, v2));
}

bool Track_Photo_Scaling(a_oj_master& m, a_photo_resize& r, a_track_mode mode, int32_t omx, a_obj_part part,
                         Point cell, bool alt) {
    // Checked for every mode, so a stale index or an entry without a record stops the drag.
    if (omx < 1 || omx > m.nlist || !m.at(omx).ph) return false;
    a_ph_rec& ph = *m.at(omx).ph;
    if (mode == TRACK_INIT) return Photo_Resize_Begin(ph, part, r);
    int16_t h = 0, v = 0;
    Rect box{};
    Photo_Resize_Step(r, cell, alt, h, v, box);
    // Only a changed size touches the record. The marks and the select sound therefore come once
    // per new size, not once per mouse move.
    if (h != ph.spec.scalingh || v != ph.spec.scalingv) {
        Obj_Mark(m, omx);
        ph.spec.scalingh = h;
        ph.spec.scalingv = v;
        ph.dst_box = box;
        // The centre is the box midpoint, with halves rounded toward zero by integer division.
        ph.dst_center = MakePoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        Obj_Mark(m, omx);
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_SELECT);
    }
    // TRACK_STOP still applies the last step first. Then the rendered size replaces the step's
    // box, and one history step is recorded for the entry's kind.
    if (mode == TRACK_STOP) {
        Photo_Calc_DstBox(ph);
        Obj_Mark(m, omx);
        Record(m.at(omx).kind == SYMBOL_BLOCK ? OP_SYMBOL_SIZE : OP_PHOTO_SIZE);
    }
    return true;
}

} // namespace tamrin::content
