#pragma once
// The scaled copy without a mask, between two maps of the same depth: each destination row reads
// the planned source columns straight from the source row, and a row that reads the same source
// row as the row written before it is a copy of that row.
#include "imaging/transfer_rows.h"

namespace tamrin::imaging {

// Runs the copy and answers true when it applies: srcCopy on the raw path, no mask, equal depths
// of 8, 16 or 32 bits, two different maps and every planned column readable. Otherwise answers
// false and touches nothing.
bool Scaled_Copy_Rows(const a_transfer_plan& plan, const platform::PixMap& src, platform::PixMap& dst,
                      const a_transfer_ops& ops);

} // namespace tamrin::imaging
