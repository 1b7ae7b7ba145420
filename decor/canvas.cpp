#include "decor/canvas.h"

#include "art/art_file.h"
#include "art/art_palette.h"
#include "art/art_subset.h"

using namespace tamrin::platform;
using namespace tamrin::art;

namespace tamrin::decor {

namespace {

// The canvas family of every stored unit kind, in the kinds' fixed order.
constexpr int8_t UNIT_TO_CANV_PREFIX[NCANVAS_KINDS] = {
    6,             // UNIT_EMPTY
    0, 1, 1, 1, 5, // CIRCLE, OVAL, RECT, VISITING, VISITING2
    0, 0, 1,       // CD, CD_CORE, CD_WALLET
    0, 0, 1,       // MINICD_RING, MINICD_HOCKEY, MINICD_RECT
    1, 5, 1, 5, 6, // MINICD_LID1, MINICD_LID2, JEWEL_LID1, JEWEL_LID2, JEWEL_LID3
    2, 6, 2,       // JEWEL_SLIMLINE, JEWEL_SPINE, JEWEL_BASE
    6, 6, 6,       // SUPER_BASE, SUPER_DVD_BASE, SUPER_INSERT2
    4, 6, 3,       // DVDBOX_INSERT, DVDBOX_INSERT2, DVDBOX_WRAP
    1, 6, 1, 1,    // AUDIO_FACE, AUDIO_SPINE, AUDIO_JCARD, AUDIO_BOX
    1, 1, 6,       // DAT_FACE, DAT_SPINE, DAT_JCARD
    1, 1, 1, 1, 1, // VHS_FACE, VHS_SPINE, VHS_WRAP, VHS_THIRD, VHS_SLEEVE
    3, 6, 6,       // BETACAM_FACE, BETACAM_SPINE, BETACAM_INSERT
    1, 6, 6,       // UMATIC_FACE, UMATIC_SPINE, UMATIC_INSERT
    1, 6, 1,       // MINIDV_FACE, MINIDV_SPINE, MINIDV_INSERT
    1, 6, 1,       // DVCAM_FACE, DVCAM_SPINE, DVCAM_INSERT
    1, 6, 1,       // DVCPRO_FACE, DVCPRO_SPINE, DVCPRO_INSERT
    1,             // STATUS
    1, 6,          // HI8_FACE, HI8_JCARD
    1, 1, 6,       // MD_FACEL, MD_FACE, MD_SPINE
    1, 6,          // 8MM_FACE, 8MM_SPINE
    1, 1, 1,       // FLOPPY, LAMINATED, VIDEOTITLE
    1, 1, 1,       // XDCAM_INSERT, XDCAM_FACE, VCD_WRAP
};

// The family a missing picture is looked for next; −1 ends the chain.
int16_t Next_Family(int16_t family) {
    switch (family) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 5;
    case 5:
        return 3;
    case 4:
        return 3;
    default:
        return -1;
    }
}

void Canvas_Subset(int32_t kind, a_subset& sub) {
    a_keyset pattern{ART_CLASS_CANVAS, Unit_To_Canv_Prefix(kind), WILDCARD, WILDCARD};
    Subset_Init(sub, pattern);
}

} // namespace

int16_t Unit_To_Canv_Prefix(int32_t kind) {
    if (kind < 0 || kind >= NCANVAS_KINDS) return -1;
    return UNIT_TO_CANV_PREFIX[kind];
}

void Init_CV(a_canvas_spec& cv) {
    cv = a_canvas_spec{};
    cv.canvas_fuzz_in = 0;
    cv.canvas_fuzz_out = 0;
    cv.canvas_darkness = CANV_DARKNESS_DEFAULT;
    cv.canvas_color_sat = CANV_COLOR_SAT_DEFAULT;
}

bool Equal_CV(const a_canvas_spec& a, const a_canvas_spec& b) {
    return Equal_Keys(a.canvas_key, b.canvas_key) && a.canvas_nrot == b.canvas_nrot &&
           a.canvas_angle == b.canvas_angle && a.canvas_darkness == b.canvas_darkness &&
           a.canvas_scaling == b.canvas_scaling && a.canvas_fuzz_in == b.canvas_fuzz_in &&
           a.canvas_fuzz_out == b.canvas_fuzz_out && a.canvas_color_sat == b.canvas_color_sat &&
           a.canvas_color_hue == b.canvas_color_hue && a.canvas_color_dist == b.canvas_color_dist &&
           a.canvas_flipx == b.canvas_flipx && a.canvas_flipy == b.canvas_flipy &&
           a.canvas_invert == b.canvas_invert;
}

bool Is_CanvKey_White(const a_keyset& key) {
    return key.c == 1 && key.d == 1;
}

bool Is_Canvas_Uncolored(const a_canvas_spec& cv) {
    return cv.canvas_darkness == CANV_DARKNESS_DEFAULT && cv.canvas_color_sat == CANV_COLOR_SAT_DEFAULT &&
           cv.canvas_color_hue == 0 && cv.canvas_color_dist == 0;
}

bool Is_No_Canvas(const a_canvas_spec& cv) {
    return Is_CanvKey_White(cv.canvas_key) && Is_Canvas_Uncolored(cv);
}

void Dispose_Cached_Canvas(a_cached_canvas& canv) {
    canv.cached_world.reset();
    canv.cached_bounds = Rect{0, 0, 0, 0};
}

bool Find_Full_Canvas(const a_keyset& minikey, a_keyset& fullkey) {
    fullkey = minikey;
    fullkey.a = ART_CLASS_CANVAS_PICTURE;
    if (Is_CanvKey_White(minikey)) return true;
    while (!OP_Exists(fullkey)) {
        const int16_t next = Next_Family(fullkey.b);
        if (next < 0) return false;
        fullkey.b = next;
    }
    return true;
}

int32_t Canvas_Count(int32_t kind) {
    a_subset sub;
    Canvas_Subset(kind, sub);
    return Subset_Count(sub);
}

bool CanvX_To_Key(int32_t kind, int32_t canvx, a_keyset& key) {
    a_subset sub;
    Canvas_Subset(kind, sub);
    if (Subset_GetKey(sub, canvx, key)) return true;
    key = a_keyset{ART_CLASS_CANVAS, Unit_To_Canv_Prefix(kind), 1, 1};
    return false;
}

int32_t Key_To_CanvX(int32_t kind, const a_keyset& key) {
    a_keyset want = key;
    want.b = Unit_To_Canv_Prefix(kind);
    a_subset sub;
    Canvas_Subset(kind, sub);
    const int32_t n = Subset_Count(sub);
    for (int32_t i = 1; i <= n; ++i) {
        a_keyset k;
        if (Subset_GetKey(sub, i, k) && Equal_Keys(k, want)) return i;
    }
    return DEFAULT_CANVAS;
}

bool Canvas_Verify(int32_t kind, a_canvas_spec& cv) {
    a_keyset full;
    if (Find_Full_Canvas(cv.canvas_key, full)) return false;
    CanvX_To_Key(kind, DEFAULT_CANVAS, cv.canvas_key);
    return true;
}

void Canvas_Select(a_canvas_spec& cv, const a_keyset& key, bool keep_adjustments) {
    if (!keep_adjustments) Init_CV(cv);
    cv.canvas_key = key;
}

void Canvas_Rotate_CW(a_canvas_spec& cv) {
    cv.canvas_nrot = uint16_t((cv.canvas_nrot + 1) % 4);
}
void Canvas_Rotate_CCW(a_canvas_spec& cv) {
    cv.canvas_nrot = uint16_t((cv.canvas_nrot + 3) % 4);
}
void Canvas_FlipX(a_canvas_spec& cv) {
    cv.canvas_flipx = !cv.canvas_flipx;
}
void Canvas_FlipY(a_canvas_spec& cv) {
    cv.canvas_flipy = !cv.canvas_flipy;
}
void Canvas_Invert(a_canvas_spec& cv) {
    cv.canvas_invert = !cv.canvas_invert;
}

void Sliders_To_CV(const a_canvas_sliders& sliders, a_canvas_spec& cv) {
    cv.canvas_darkness = sliders.darkness;
    cv.canvas_fuzz_in = sliders.fuzz_in;
    cv.canvas_fuzz_out = sliders.fuzz_out;
    cv.canvas_color_sat = sliders.color_sat;
    cv.canvas_color_hue = sliders.color_hue;
    cv.canvas_color_dist = sliders.color_dist;
}

a_canvas_sliders CV_To_Sliders(const a_canvas_spec& cv) {
    return a_canvas_sliders{cv.canvas_darkness,  cv.canvas_fuzz_in,   cv.canvas_fuzz_out,
                            cv.canvas_color_sat, cv.canvas_color_hue, cv.canvas_color_dist};
}

} // namespace tamrin::decor
