#pragma once

#include <functional>

#include "app/form1.h"
#include "model/print_choice.h"
#include "render/render_options.h"

namespace pk {

class Printer;
class Printers;
class QtTextShaper;

// The print dialog's choices as the options give them.
PrintChoice ChoiceOf(const RenderOptions& options);

// A print job of the window: the single print or a batch.
using PrintJob = std::function<Form1::BatchOutcome(Printer&)>;

// Runs a print job on the printer the options name or on a PDF file, and writes what it drew as
// JSON when asked; returns the program's exit code.
int Print(Form1& form, const RenderOptions& options, QtTextShaper& shaper, Printers& printers,
          const PrintJob& job);

}  // namespace pk
