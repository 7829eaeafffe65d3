#pragma once

#include <cstdint>
#include <functional>

#include "core/card/stamp_placement.h"
#include "core/card/window_state.h"
#include "layout/card_layout.h"
#include "layout/layout_input.h"
#include "platform/services.h"

class QComboBox;
class QLabel;
class QWidget;

namespace pk {

class CustomerBarcodes;
class DrawingSurface;
class FormPrt;
class Printer;
class StampImage;
struct PrintChoice;

// What a print asks of the window: its values as one state, the preview's redraw (which leaves
// in the measurers the texts the printed layouts draw) and taking the current paper's
// corrections into the position boxes.
struct WindowCalls {
  std::function<WindowState()> state;
  std::function<void()> refreshPreview;
  std::function<void()> takeCurrentAdjustment;
};

// The origins the window keeps: the preview's layout and the page set-up compute them, and the
// printed card is drawn with them.
struct OriginsPlace {
  float& OriginX;
  float& OriginY;
  float& SenderShift;
  std::int16_t& AddresseeSpanAdjust;

  LayoutOrigins Value() const { return {OriginX, OriginY, SenderShift, AddresseeSpanAdjust}; }
};

// The stamp picture as the window keeps it: the one shown, and the two forms the page set-up
// prepares for the printed page.
struct PrintedStampPlace {
  const StampImage& StampPicture;
  StampImage& Picture3;
  StampImage& Picture4;
};

// The widgets a print reads: the writing direction, the preview frame and the stamp picture on
// it.
struct PrintWidgets {
  QComboBox* Combo1 = nullptr;
  QLabel* Picture2 = nullptr;
  QLabel* Image1 = nullptr;
};

// The print run of the current address: the page set-up, the copies and the document's end.
class PrintJob {
 public:
  // `window` gives the screen's millimetres, as the window measures them.
  PrintJob(QWidget& window, Services& services, const PrintWidgets& widgets, OriginsPlace origins,
           PrintedStampPlace stamp, Measurers& measurers, CustomerBarcodes& barcodes,
           WindowCalls calls);

  // The print button once `dialog` has been shown: nothing when the user cancels, a message
  // when the printer fails.
  void PrintCommand(FormPrt& dialog);
  // One address as the print command prints it: redraw, optional feed, set-up, copies, end.
  bool PrintAddress(Printer& printer, const PrintChoice& choice);
  // A run's start: the empty page the drive root may ask for, then the page set-up.
  void StartRun(Printer& printer, const PrintChoice& choice);
  // The page set-up for the writing direction: orientation, paper and the three origins.
  void SetUpPrinter(Printer& printer, const PrintChoice& choice);
  void PrintOneAddress(Printer& printer, int copies);
  void PrintCopies(Printer& printer, int copies);

  // The layouts' inputs as the printed card gets them: the printer's paper as the last page
  // set-up chose it.
  LayoutInput PrintedLayoutInput() const;
  // Lets a recorder watch what the print job draws; it passes each drawing on to the printer.
  void SetPrintRecorder(DrawingSurface* recorder) { printRecorder_ = recorder; }

 private:
  // The stamp picture's place on the preview and the frame's inner width, in mm.
  MmRect StampPlaceOnPreview() const;
  double FrameWidthMm() const;

  QWidget& window_;
  Services& services_;
  PrintWidgets widgets_;
  OriginsPlace origins_;
  PrintedStampPlace stamp_;
  Measurers& measurers_;
  CustomerBarcodes& barcodes_;
  WindowCalls calls_;
  // The paper the layouts print on, as the last page set-up chose it.
  LayoutPaper printPaper_;
  DrawingSurface* printRecorder_ = nullptr;
};

}  // namespace pk
