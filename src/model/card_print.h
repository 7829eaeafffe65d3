#pragma once

#include <QString>

#include "core/card/stamp_placement.h"
#include "core/card/window_state.h"
#include "layout/card_layout.h"
#include "layout/printed_page.h"
#include "model/print_choice.h"
#include "platform/stamp_image.h"

namespace pk {

class CustomerBarcodes;
class DrawingSurface;
class PrintDocument;

// Runs the preview's layout for the state on the surface, with the customer barcode when the
// switch is on; the measurers keep the texts it fitted, which the printed card then draws.
LayoutOrigins DrawPreviewCard(DrawingSurface& surface, const WindowState& state,
                              Measurers& measurers, CustomerBarcodes& barcodes);

// Sets up the printer's page for the state's writing direction: orientation, paper, origins.
PrintSetUp SetUpPage(PrintDocument& printer, const WindowState& state, const PrintChoice& choice);

// The stamp picture shown on the preview, as a printed card carries it: the picture upright and
// turned a quarter anticlockwise, and its place in preview millimetres inside a frame
// `frameWidth` wide.
struct PrintedStamp {
  const StampImage& upright;
  const StampImage& turned;
  MmRect onPreview;
  double frameWidth = 0;
};
MmRect StampOnPrintedPage(const PrintedStamp& stamp, const WindowState& state,
                          const LayoutOrigins& origins);

// The card as the last preview prepared it, `copies` times, one page each; the layouts draw on
// `surface`, which passes each drawing on to the printer (or is the printer).
void PrintCard(PrintDocument& printer, DrawingSurface& surface, const WindowState& state,
               const PrintSetUp& setUp, int copies, Measurers& measurers,
               CustomerBarcodes& barcodes, const PrintedStamp* stamp);

// A "newpage.*" file at the drive root asks for one empty page first.
bool NewPageMarkerExists(const QString& driveRoot);

}  // namespace pk
