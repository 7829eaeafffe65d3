#pragma once

#include <vector>

namespace pk {

class Printer;
class RecordingSurface;
class CardSession;
struct LayoutOrigins;

// What the renderer writes on standard output, one JSON object a line.

// Every text drawn on the preview page, then the text measurers, then the shared state with the
// origins the preview ran with.
void WritePreviewJson(const CardSession& session, const RecordingSurface& recorder,
                      const LayoutOrigins& origins);

// What the page set-up gave the printer, then every printed text with its page (1-based).
void WritePrinterJson(const CardSession& session, const Printer& printer,
                      const RecordingSurface& recorder, const std::vector<int>& pages,
                      const LayoutOrigins& origins);

}  // namespace pk
