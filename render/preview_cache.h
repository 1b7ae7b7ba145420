#pragma once
// The sheet preview's scaled unit contents: pictures of each source unit (a master, or an
// independent unit), made from the unit's screen composite at the size of a box on the sheet
// (boxes of one kind may differ by a pixel where they land, so a few sizes are kept). Clones of
// a master copy its picture, so a run of clones is scaled once; the pictures of a unit are made
// again only when it was rendered anew (the composite's stamp changed).

#include <cstdint>
#include <vector>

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
    static constexpr size_t MAX_SIZES = 4;
    struct a_picture {
        int32_t width = 0, height = 0;
        platform::a_gworld_ptr world;
    };
    struct a_entry {
        uint32_t stamp = 0;
        const document::a_doc_unit* unit = nullptr;
        std::vector<a_picture> sizes; // the oldest first
    };
    a_entry entries_[layouts::MAXNUNITS];
    uint32_t scalings_ = 0;
};

} // namespace tamrin::render
