// The cells of the stamp and pattern bars.
#include <algorithm>

#include "art/art_file.h"
#include "decor/stamp.h"
#include "imaging/masked_copy.h"
#include "imaging/transfer.h"
#include "platform/draw.h"
#include "platform/numbers.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::art;

namespace tamrin::decor {

namespace {

// The rectangle of a picture of size w × h fitted into cell (never enlarged), centred.
Rect Fit_In(const Rect& cell, int32_t w, int32_t h) {
    a_reduction red;
    Calc_Reduction(MakePoint(w, h), MakePoint(Rect_Width(cell), Rect_Height(cell)), 0, red);
    const int32_t fw = std::max(1, Asm32_Fraction(w, red.num, red.den));
    const int32_t fh = std::max(1, Asm32_Fraction(h, red.num, red.den));
    const int32_t left = cell.left + (Rect_Width(cell) - fw) / 2;
    const int32_t top = cell.top + (Rect_Height(cell) - fh) / 2;
    return MakeRect(left, top, left + fw, top + fh);
}

} // namespace

void Stamp_DrawElement(int32_t id, const a_custom_stamp* custom, const Rect& destrect) {
    SetBackColor(255, 255, 255);
    EraseRect(destrect);
    if (id == 0) {
        if (!custom || !custom->world || !custom->mask) return;
        const Rect b = custom->world->pix.bounds;
        Pix_To_PortM(custom->world->pix, custom->mask->pix, nullptr, b, custom->mask->pix.bounds,
                     Fit_In(destrect, Rect_Width(b), Rect_Height(b)), nullptr);
        return;
    }
    a_keyset key;
    if (!StampID_To_Key(STAMP_STAMPSET, id, key)) return;
    a_keyset preview = key;
    preview.a = ART_CLASS_STAMP_PREVIEW;
    const a_gworld_ptr pix = Stamp_Load_Picture32(OP_Exists(preview) ? preview : key);
    if (!pix) return;
    const Rect b = pix->pix.bounds;
    const Rect dst = Fit_In(destrect, Rect_Width(b), Rect_Height(b));
    ForeColor(1);
    BackColor(0);
    Port_To_Port(pix.get(), nullptr, b, dst, ditherCopy, nullptr);
}

void Pattern_DrawElement(int32_t id, const Rect& destrect) {
    SetBackColor(255, 255, 255);
    EraseRect(destrect);
    a_gworld_ptr pix, mask;
    if (!Stamp_Get(PATTERN_STAMPSET, id, nullptr, pix, mask)) return;
    const int32_t w = Rect_Width(pix->pix.bounds), h = Rect_Height(pix->pix.bounds);
    a_region cell;
    RectRgn(&cell, destrect);
    for (int32_t y = destrect.top; y < destrect.bottom; y += h)
        for (int32_t x = destrect.left; x < destrect.right; x += w)
            Port_To_Port(pix.get(), nullptr, pix->pix.bounds, MakeRect(x, y, x + w, y + h), srcCopy, &cell);
}

} // namespace tamrin::decor
