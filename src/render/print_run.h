#pragma once

#include <functional>

#include "layout/card_layout.h"
#include "model/batch_run.h"
#include "model/print_choice.h"
#include "render/render_options.h"

namespace pk {

class CardPrinter;
class DrawingSurface;
class PrintDocument;
class CardSession;

// The print dialog's choices as the options give them.
PrintChoice ChoiceOf(const RenderOptions& options);

// A print job: the single print or a batch of the card printer, drawing on `surface`, which
// passes every drawing on to `printer`.
using PrintJob = std::function<BatchOutcome(CardPrinter& cards, PrintDocument& printer,
                                            DrawingSurface& surface)>;

// Runs a print job on the printer the options name or on a PDF file, and writes what it drew as
// JSON when asked; returns the program's exit code.
int Print(CardSession& session, const RenderOptions& options, const PrintJob& job);

}  // namespace pk
