/*
 * Holds the print media settings in g_print.media. Each direct-print kind has a list of NMEDIA
 * slots (label, nudge and size adjustments) and a selected slot. Every lookup goes through
 * Kind_Array, which maps an out-of-range kind to the NOT_DIRECT list, and Media_Slot, which maps
 * an out-of-range slot to 0. Get_Media_Specs and Set_Media_Specs turn the nudge between the
 * layout's frame and the fed paper for landscape layouts. Media_Shape_Context packs a slot's
 * values for the shape code.
 */
#include "print/media.h"

#include <algorithm>

#include "print/print_state.h"

using namespace tamrin::layouts;

namespace tamrin::print {

namespace {

// Inner, outer and side sizes (tenths of a millimetre) of the three slots of each disc kind.
constexpr int16_t DEFAULT_SIZES[NDIRECTKINDS][NMEDIA][3] = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},                   // sheets: no sizes
    {{180, 1180, 0}, {410, 1180, 0}, {450, 1180, 0}},    // 120 mm discs
    {{180, 780, 0}, {220, 780, 0}, {240, 780, 0}},       // 80 mm discs
    {{180, 780, 590}, {180, 790, 560}, {180, 790, 620}}, // card discs with round ends
    {{180, 850, 590}, {180, 840, 590}, {180, 850, 590}}, // rectangular card discs
};

a_print_media_array& Kind_Array(a_direct_print_kind kind) {
    return g_print.media.kinds[kind < NDIRECTKINDS ? kind : NOT_DIRECT];
}

void Set_Label(a_print_media_spec& spec, const std::u16string& name) {
    // At most MEDIA_LABEL_LEN − 1 units are copied and the rest of the field is zeroed, so the
    // label always ends inside its field.
    const size_t n = std::min<size_t>(name.size(), MEDIA_LABEL_LEN - 1);
    std::fill(std::begin(spec.label), std::end(spec.label), u'\0');
    std::copy_n(name.begin(), n, spec.label);
}

bool Is_Landscape_Layout(const a_template& t) {
    return (t.tflags & (1u << IS_LANDSCAPE)) != 0;
}

} // namespace

a_print_media_set Media_Defaults(const a_media_names& names) {
    a_print_media_set set{};
    for (int k = 0; k < NDIRECTKINDS; ++k) {
        set.kinds[k].listx = 0;
        for (int s = 0; s < NMEDIA; ++s) {
            a_print_media_spec& spec = set.kinds[k].list[s];
            Set_Label(spec, names.names[s]);
            spec.nudge = Point{0, 0};
            for (int a = 0; a < 3; ++a)
                spec.adj[a] = DEFAULT_SIZES[k][s][a];
            // Every slot of every kind gets the default density and quality.
            spec.adj[VESTA_DENSITY] = DEFAULT_VESTA_DENSITY;
            spec.adj[VESTA_QUALITY] = DEFAULT_VESTA_QUALITY;
        }
    }
    return set;
}

int16_t Media_Slot(int32_t mediax) {
    return mediax >= 0 && mediax < NMEDIA ? int16_t(mediax) : 0;
}

void Media_Validate(a_print_media_set& set) {
    for (a_print_media_array& a : set.kinds) {
        // Media_Slot returns 0 for any index outside the slots, so a stored 7 becomes slot 0.
        a.listx = uint16_t(Media_Slot(a.listx));
        for (a_print_media_spec& spec : a.list)
            spec.label[MEDIA_LABEL_LEN - 1] = u'\0';
    }
}

int16_t Media_Current_Slot(a_direct_print_kind kind) {
    return Media_Slot(Kind_Array(kind).listx);
}

a_print_media_spec Get_Media_Specs(const a_template& t, int16_t mediax) {
    a_print_media_spec spec = Kind_Array(Calc_Direct_Print_KindT(t)).list[Media_Slot(mediax)];
    if (Is_Landscape_Layout(t)) {
        // The layout lies on the fed paper turned a quarter counter-clockwise: its right is
        // the paper's up, its down the paper's right.
        const Point fed = spec.nudge;
        // A stored nudge of (h 3, v 5) comes back as (h −5, v 3); Set_Media_Specs turns it back.
        spec.nudge.h = int16_t(-fed.v);
        spec.nudge.v = fed.h;
    }
    return spec;
}

void Set_Media_Specs(const a_template& t, int16_t mediax, const a_print_media_spec& spec) {
    a_print_media_spec stored = spec;
    if (Is_Landscape_Layout(t)) {
        // This is the inverse of the turn in Get_Media_Specs: (h −5, v 3) is stored as (h 3, v 5).
        stored.nudge.h = spec.nudge.v;
        stored.nudge.v = int16_t(-spec.nudge.h);
    }
    // The label is ended even when the caller's copy filled the whole field.
    stored.label[MEDIA_LABEL_LEN - 1] = u'\0';
    Kind_Array(Calc_Direct_Print_KindT(t)).list[Media_Slot(mediax)] = stored;
}

void Print_SelectMedia(a_direct_print_kind kind, int16_t slot) {
    Kind_Array(kind).listx = uint16_t(Media_Slot(slot));
}

a_shape_context Media_Shape_Context(const a_template& t, int16_t mediax) {
    a_shape_context ctx;
    ctx.doc_template = &t;
    ctx.dkind = Calc_Direct_Print_KindT(t);
    const a_print_media_spec spec = Get_Media_Specs(t, mediax);
    ctx.nudge = spec.nudge;
    for (int a = 0; a < 3; ++a)
        ctx.adj[a] = spec.adj[a];
    // Small paper applies only to sheets, and only when papersize.x is below 210.
    ctx.small_paper = ctx.dkind == NOT_DIRECT && t.papersize.x < 210.0f;
    ctx.laserjet_toggle = g_print.options.laserjet_toggle;
    ctx.landscape = Is_Landscape_Layout(t);
    return ctx;
}

} // namespace tamrin::print
