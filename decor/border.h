#pragma once
// Borders: ornamental frames built at any size from a corner, a side and an optional filler
// piece cut out of one border picture (art item (7, 0, 0, id)). The picture's marker lines
// (the colour of its top-left pixel) in row 0 and column 0 show where each piece ends; the
// bottom row codes the class, which says how the corner is turned for the four corners.
//
// g_bord holds the one loaded border: four orientations of each piece with 1-bit masks
// (every non-white pixel set). Orientation 1 is the piece as cut (top edge, top-left corner),
// 2 the right edge and top-right corner, 3 the bottom, 4 the left.

#include <cstdint>

#include "art/art_key.h"
#include "platform/pixmap.h"
#include "platform/pixmap_owner.h"
#include "platform/types.h"

namespace tamrin::decor {

constexpr int16_t ART_CLASS_BORDER = 7;

struct a_bord_spec {
    art::a_keyset key;
    uint16_t bclass; // 1 mirrored corners, 2 turned corners, 3 and 4 equal corners
    Rect corn_piece; // picture coordinates; empty when the walk found no edge
    Rect side_piece;
    Rect sliv_piece; // empty: the border has no filler
};

// Finds the pieces and the class of a 32-bit border picture. False when the corner or the side
// piece is less than one pixel in either direction (such a border cannot be laid out).
bool Load_Spec_32(const platform::PixMap& pix, a_bord_spec& spec);

struct a_bord_rec {
    int16_t id; // 0 when no border is loaded
    uint16_t bclass;
    bool has_sliv;
    platform::a_pixmap_owner corn_pix[4], side_pix[4], sliv_pix[4];    // 32-bit, index 0 = orientation 1
    platform::a_pixmap_owner corn_pixm[4], side_pixm[4], sliv_pixm[4]; // 1-bit masks
};

// The loaded border. Written only by the procedures of this header.
extern a_bord_rec g_bord;

void Border_Init();
void Border_Reset(); // frees the loaded border
void Border_Shutdown();

// Loads border id (once per id). False, with no border loaded, when the picture is missing
// (missing-key hook), not 32-bit, or its pieces cannot be found.
bool Load_Comp(int16_t id);
void Border_Unload();

} // namespace tamrin::decor
