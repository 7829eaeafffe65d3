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
class HarfBuzzShaper;

// The print dialog's choices as the options give them.
PrintChoice ChoiceOf(const RenderOptions& options);

// A print job: the single print or a batch of the card printer, drawing on `surface`, which
// passes every drawing on to `printer`.
using PrintJob = std::function<BatchOutcome(CardPrinter& cards, PrintDocument& printer,
                                            DrawingSurface& surface)>;

// Runs a print job on the printer the options name or on a PDF file, and writes what it drew as
// JSON when asked; returns the program's exit code.
int Print(CardSession& session, const RenderOptions& options, const PrintJob& job);

// Whether the run writes the printer's pages to a PDF file with the program's own writer, which
// needs no GUI application and no Qt fonts: everything but a queue, the card's own page, the JSON
// lines and a stamp picture, whose place follows the screen's pixels.
bool WritesOwnPdf(const RenderOptions& options);

// Runs a print job on a PDF file of the program's own writer, measured and drawn by `shaper`,
// which must be the session's; returns the program's exit code.
int PrintOwnPdf(CardSession& session, HarfBuzzShaper& shaper, const RenderOptions& options,
                const PrintJob& job);

}  // namespace pk
