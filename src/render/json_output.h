#pragma once

#include <vector>

namespace pk {

class Form1;
class Printer;
class RecordingSurface;

// What the renderer writes on standard output, one JSON object a line.

// Every text drawn on the preview page, then the text measurers, then the shared state.
void WritePreviewJson(const Form1& form, const RecordingSurface& recorder);

// What the page set-up gave the printer, then every printed text with its page (1-based).
void WritePrinterJson(const Form1& form, const Printer& printer, const RecordingSurface& recorder,
                      const std::vector<int>& pages);

}  // namespace pk
