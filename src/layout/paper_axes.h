#pragma once

#include "core/card/stamp_placement.h"
#include "layout/layout_input.h"

namespace pk {

// A rectangle on the paper (x from the left edge, y from the top, as the front is read) in the
// surface's axes, moved by the origins. The printer's page of vertical writing lies turned, as
// for the columns: the paper's y runs along its x and the paper's x runs back from W along its y.
MmRect PaperToSurface(const LayoutInput& input, const MmRect& onPaper, bool turned);

}  // namespace pk
