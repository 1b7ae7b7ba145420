#pragma once
// The sheet preview's scaled unit contents: one picture per source unit (a master, or an
// independent unit), made from the unit's screen composite at the size of its box on the
// sheet. Clones of a master copy its picture, so a run of clones is scaled once; a picture is
// made again only when its unit was rendered anew (the composite's stamp changed) or its box
// changed size.

#include <cstdint>

#include "document/doc.h"
#include "platform/gworld_owner.h"

namespace tamrin::render {

class a_preview_cache {
  public:
    // The content of source unit sux of t scaled to box's size (its bounds are (0, 0, h, w)),
    // owned by the cache until the next Get for sux or Clear; nullptr when sux is not a unit
    // of t, box is empty or no world could be made.
    platform::a_gworld_rec* Get(const layouts::a_template& t, uint32_t sux, document::a_doc_unit& up,
                                const Rect& box);
    void Clear();
    // How many pictures were scaled since the cache was made or cleared.
    uint32_t Scalings() const { return scalings_; }

  private:
    struct a_entry {
        uint32_t stamp = 0;
        const document::a_doc_unit* unit = nullptr;
        int32_t width = 0, height = 0;
        platform::a_gworld_ptr world;
    };
    a_entry entries_[layouts::MAXNUNITS];
    uint32_t scalings_ = 0;
};

} // namespace tamrin::render
