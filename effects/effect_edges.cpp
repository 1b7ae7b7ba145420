// The edge stage: rounded and feathered corners on the picture itself, or a border band and
// an outline band around it (solid, scalloped or rough).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "effects/effect_worlds.h"
#include "effects/effects.h"

using namespace tamrin::platform;

namespace tamrin::effects {

void Apply_Edge(const a_spec& spec, a_masked_gworld_owner& in, a_masked_gworld_owner& out) {
    // Unknown kinds were turned into PHOTOEDGE_NONE where the pipeline starts; any that
    // still arrives is drawn without a border.
    if (spec.edge_kind >= PHOTOEDGE_SOLID && spec.edge_kind <= PHOTOEDGE_ROUGH)
        Apply_Edge_Some(spec, in, out);
    else
        Apply_Edge_None(spec, in, out);
}

void Apply_Edge_None(const a_spec& spec, a_masked_gworld_owner& in, a_masked_gworld_owner& out) {
    out = std::move(in);
    if (!out->fore || (spec.corner == 0 && spec.feather == 0)) return;
    Force_Mask_To_Exist(out);
    if (out->mask) Calc_Feather_Mask(spec.corner, spec.feather, out->mask->pix);
}

namespace {

void Edge_Band_Mask(const a_spec& spec, a_gworld_rec* mask, const Rect& bounds, int32_t tot) {
    Frame8_Rect(mask->pix, bounds, tot, MASK_FULL);
    if (spec.edge_kind == PHOTOEDGE_SCALLOP)
        Calc_Scallop_Mask(spec.edge_border, spec.edge_scallop, mask->pix, bounds);
    else if (spec.edge_kind == PHOTOEDGE_ROUGH)
        Calc_Rough_Mask(spec.edge_border, spec.edge_rough, mask->pix, bounds);
}

} // namespace

void Apply_Edge_Some(const a_spec& spec, a_masked_gworld_owner& in_owner, a_masked_gworld_owner& out_owner) {
    a_masked_gworld_owner taken = std::move(in_owner); // in's worlds go when this ends
    const a_masked_gworld& in = *taken;
    const int32_t border = spec.edge_border, outline = spec.edge_outline, tot = border + outline;
    const bool need_mask = !(spec.edge_kind == PHOTOEDGE_SOLID && !in.mask);
    out_owner.reset();
    a_masked_gworld& out = *out_owner;
    out.bounds = in.bounds;
    InsetRect(out.bounds, -tot, -tot);
    if (!in.fore) return;
    if (tot == 0) {
        out_owner = std::move(taken);
        return;
    }
    Set_MW_Fore(out_owner, New_World_Like("Apply_Edge_Some", out.bounds, in.fore));
    if (out.fore) {
        Frame32_Rect(out.fore->pix, out.bounds, border, spec.edge_bord_color);
        Rect inner = out.bounds;
        InsetRect(inner, border, border);
        Frame32_Rect(out.fore->pix, inner, outline, spec.edge_outl_color);
        Copy_Rect_Same(in.fore->pix, out.fore->pix, in.bounds);
    }
    if (need_mask) {
        Set_MW_Mask(out_owner, New_Mask_World("Apply_Edge_Some", out.bounds));
        if (out.mask) {
            Edge_Band_Mask(spec, out.mask, out.bounds, tot);
            if (in.mask)
                Copy_Rect_Same(in.mask->pix, out.mask->pix, in.bounds);
            else
                Fill8_Rect(out.mask->pix, in.bounds, MASK_FULL);
        }
    }
}

namespace {

// The scallop cell: w columns, depth rows, row 0 on the outer side.
struct a_scallop_cell {
    int32_t w = 0, depth = 0;
    std::vector<uint8_t> v;
    uint8_t at(int32_t c, int32_t r) const { return v[static_cast<size_t>(r) * w + c]; }
};

a_scallop_cell Scallop_Cell(int32_t totedge, int32_t scallop) {
    a_scallop_cell cell;
    cell.w = 2 * totedge + 1;
    cell.depth = totedge * scallop / 100;
    if (cell.depth % 2 != 0) cell.depth += 1;
    if (cell.depth <= 0) return cell;
    const int32_t half = cell.depth / 2;
    cell.v.assign(static_cast<size_t>(cell.w) * cell.depth, 0);
    for (int32_t c = 0; c < cell.w; ++c) {
        const double vf = half * std::cos(2.0 * M_PI * c / cell.w) + half;
        const int32_t v = static_cast<int32_t>(vf);
        if (v >= cell.depth) continue;
        cell.v[static_cast<size_t>(v) * cell.w + c] =
            static_cast<uint8_t>(255 - static_cast<int32_t>((vf - v) * 255 + 0.5));
        for (int32_t r = v + 1; r < cell.depth; ++r)
            cell.v[static_cast<size_t>(r) * cell.w + c] = 255;
    }
    return cell;
}

void And_Pixel(PixMap& mask, int32_t h, int32_t v, uint8_t value) {
    if (h < mask.bounds.left || h >= mask.bounds.right || v < mask.bounds.top || v >= mask.bounds.bottom)
        return;
    uint8_t& m = Effect_Row(mask, v)[h - mask.bounds.left];
    m &= value;
}

} // namespace

void Calc_Scallop_Mask(int32_t totedge, int32_t scallop, PixMap& mask, const Rect& bounds) {
    const a_scallop_cell cell = Scallop_Cell(totedge, scallop);
    if (cell.depth == 0 || !mask.baseAddr) return;
    const int32_t W = Rect_Width(bounds), H = Rect_Height(bounds);
    for (int32_t t = 0; t < W; t += cell.w) // top and bottom edges
        for (int32_t c = 0; c < cell.w && t + c < W; ++c)
            for (int32_t r = 0; r < cell.depth; ++r) {
                And_Pixel(mask, bounds.left + t + c, bounds.top + r, cell.at(c, r));
                And_Pixel(mask, bounds.left + t + c, bounds.bottom - 1 - r, cell.at(cell.w - 1 - c, r));
            }
    for (int32_t t = 0; t < H; t += cell.w) // right and left edges
        for (int32_t c = 0; c < cell.w && t + c < H; ++c)
            for (int32_t r = 0; r < cell.depth; ++r) {
                And_Pixel(mask, bounds.right - 1 - r, bounds.top + t + c, cell.at(c, r));
                And_Pixel(mask, bounds.left + r, bounds.top + t + c, cell.at(cell.w - 1 - c, r));
            }
}

namespace {

// A fixed pseudo-random value 0..1023 for a knot of an edge.
int32_t Knot_Value(int32_t edge, int32_t knot) {
    uint32_t x = static_cast<uint32_t>(edge) * 0x9E3779B9u ^ static_cast<uint32_t>(knot) * 0x85EBCA6Bu;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return static_cast<int32_t>(x & 1023);
}

// How deep the rough edge bites at position t along an edge: knots every `spacing` pixels,
// joined linearly, at most `amplitude` pixels.
int32_t Rough_Depth(int32_t edge, int32_t t, int32_t spacing, int32_t amplitude) {
    const int32_t k = t / spacing, f = t % spacing;
    const int32_t v0 = Knot_Value(edge, k), v1 = Knot_Value(edge, k + 1);
    const int32_t v = v0 + (v1 - v0) * f / spacing;
    return v * amplitude / 1023;
}

} // namespace

// Rough border: along each edge the outer side is bitten away to a depth that wanders
// between 0 and totedge × roughness ÷ 20 pixels; higher roughness bites deeper and with
// closer knots. Only coverage inside the border band is removed; the same inputs always
// give the same edge.
void Calc_Rough_Mask(int32_t totedge, int32_t roughness, PixMap& mask, const Rect& bounds) {
    if (!mask.baseAddr || totedge <= 0) return;
    roughness = std::clamp(roughness, 1, 20);
    const int32_t amplitude = std::min(totedge, totedge * roughness / 20);
    const int32_t spacing = std::max(2, 2 * (22 - roughness));
    const int32_t W = Rect_Width(bounds), H = Rect_Height(bounds);
    for (int32_t t = 0; t < W; ++t) {
        for (int32_t r = 0; r < Rough_Depth(0, t, spacing, amplitude); ++r)
            And_Pixel(mask, bounds.left + t, bounds.top + r, 0);
        for (int32_t r = 0; r < Rough_Depth(2, t, spacing, amplitude); ++r)
            And_Pixel(mask, bounds.left + t, bounds.bottom - 1 - r, 0);
    }
    for (int32_t t = 0; t < H; ++t) {
        for (int32_t r = 0; r < Rough_Depth(1, t, spacing, amplitude); ++r)
            And_Pixel(mask, bounds.right - 1 - r, bounds.top + t, 0);
        for (int32_t r = 0; r < Rough_Depth(3, t, spacing, amplitude); ++r)
            And_Pixel(mask, bounds.left + r, bounds.top + t, 0);
    }
}

} // namespace tamrin::effects
