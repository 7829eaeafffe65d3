#pragma once

#include <vector>

#include "layout/recording_surface.h"
#include "platform/print_document.h"

namespace pk {

// Passes every drawing on to a printer and keeps, beside each drawn text, the page it landed on.
class PrinterRecorder : public RecordingSurface {
 public:
  PrinterRecorder(TextShaper& shaper, PrintDocument& printer)
      : RecordingSurface(shaper, &printer), printer_(printer) {}
  std::vector<int> pages;

 protected:
  void DrawText(TextView text) override {
    RecordingSurface::DrawText(text);
    pages.push_back(printer_.PageCount());
  }

 private:
  PrintDocument& printer_;
};

}  // namespace pk
