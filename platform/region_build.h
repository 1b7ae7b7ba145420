#pragma once
// Building regions band by band (for the region files of this folder only).

#include <vector>

#include "platform/region.h"

namespace tamrin::platform {

// Appends bands top to bottom. Spans of one band must be sorted; touching or overlapping
// spans are merged, empty spans dropped, and a band equal to the one just above it (and
// touching it) extends that band, so every region built here is in canonical form.
class a_rgn_builder {
  public:
    explicit a_rgn_builder(a_region& out) : out_(out) {
        out_.bands.clear();
        out_.xs.clear();
    }
    // xs: left0, right0, left1, right1, … sorted by left.
    void Add_Band(int32_t top, int32_t bottom, const int32_t* xs, size_t n);
    void Add_Band(int32_t top, int32_t bottom, const std::vector<int32_t>& xs) {
        Add_Band(top, bottom, xs.data(), xs.size());
    }
    // Computes the bounds; the region is complete.
    void Finish();

  private:
    a_region& out_;
    std::vector<int32_t> tmp_;
};

// Recomputes rgnBBox from the bands.
void Rgn_Update_Bounds(a_region& rgn);
// The spans (edges) of the band holding row, or nullptr/0 when the row is outside the region.
const int32_t* Rgn_Row_Spans(const a_region& rgn, int32_t row, uint32_t& count);

} // namespace tamrin::platform
