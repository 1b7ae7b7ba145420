#include "document/static_layer.h"

#include "document/doc.h"
#include "imaging/transfer.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "platform/port_guard.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::document {

namespace {

void Dispose_Layer(a_cached_gworld& layer) {
    layer.world.reset();
    layer.mask.reset();
    layer.bounds = Rect{};
}

} // namespace

bool Sync_Existence(bool targ_exist, a_doc_unit& up, a_static_layer lx) {
    a_cached_gworld& layer = up.layers[lx];
    if (!targ_exist) {
        Dispose_Layer(layer);
        return true;
    }
    if (layer.world && layer.mask) return true;
    Dispose_Layer(layer);
    layer.bounds = up.paintbounds;
    New_GWorldF("Doc world", layer.bounds, 32, nullptr, layer.world);
    New_GWorldF("Doc mask", layer.bounds, 8, gray_ctable, layer.mask);
    if (!layer.world || !layer.mask) {
        Dispose_Layer(layer);
        return false;
    }
    const a_port_guard port(layer.world.get());
    if (port.ok()) EraseRect(layer.bounds);
    return true;
}

void Dispose_Static_Layers(a_doc_unit& up) {
    for (a_cached_gworld& layer : up.layers)
        Dispose_Layer(layer);
}

void Copy_Paint_Layer(const a_doc_unit& src, a_doc_unit& dst) {
    const a_cached_gworld& from = src.layers[PAINT1_LAYER];
    Sync_Existence(false, dst, PAINT1_LAYER);
    if (!from.world || !from.mask) return;
    if (!Sync_Existence(true, dst, PAINT1_LAYER)) return;
    a_cached_gworld& to = dst.layers[PAINT1_LAYER];
    to.curr_seq = from.curr_seq;
    to.targ_seq = from.targ_seq;
    Pix_To_Pix(from.world->pix, to.world->pix, from.bounds, to.bounds, srcCopy, nullptr);
    Pix_To_Pix(from.mask->pix, to.mask->pix, from.bounds, to.bounds, srcCopy, nullptr);
}

} // namespace tamrin::document
