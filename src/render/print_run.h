#pragma once

#include <functional>

#include "layout/card_layout.h"
#include "model/batch_run.h"
#include "model/print_choice.h"
#include "render/render_options.h"

namespace pk {

class DrawingSurface;
class Printer;
class RenderSession;

// The print dialog's choices as the options give them.
PrintChoice ChoiceOf(const RenderOptions& options);

// A print job: the single print or a batch, drawing on `surface`, which passes every drawing on
// to `printer`; it leaves in `origins` those its page set-up computed.
using PrintJob =
    std::function<BatchOutcome(Printer& printer, DrawingSurface& surface, LayoutOrigins& origins)>;

// Runs a print job on the printer the options name or on a PDF file, and writes what it drew as
// JSON when asked; returns the program's exit code.
int Print(RenderSession& session, const RenderOptions& options, const PrintJob& job);

// The single print and the batch of records first to last, as the window prints them.
BatchOutcome PrintAddress(RenderSession& session, const PrintChoice& choice, Printer& printer,
                          DrawingSurface& surface, LayoutOrigins& origins);
BatchOutcome PrintBatch(RenderSession& session, const PrintChoice& choice, double first,
                        double last, Printer& printer, DrawingSurface& surface,
                        LayoutOrigins& origins);

}  // namespace pk
