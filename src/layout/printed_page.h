#pragma once

#include "core/card/page_setup.h"
#include "core/card/window_state.h"
#include "layout/card_layout.h"

namespace pk {

// A print run's page: the origins the set-up computed and the paper the layouts are given.
struct PrintSetUp {
  LayoutOrigins origins;
  LayoutPaper paper;
};

// Sets up the printer's page for the state's writing direction (orientation, paper, origins) with
// the feed chosen for the run: its mode, its entry's text and the printer's postcard code.
PrintSetUp SetUpCardPage(PrinterPage& printer, const WindowState& state, int feedMode,
                         TextView feedEntry, int postcardCode);

}  // namespace pk
