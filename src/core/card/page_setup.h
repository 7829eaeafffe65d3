#pragma once

#include "core/card/feed_entry.h"
#include "core/text/text.h"

namespace pk {

inline constexpr double kTwipsPerMm = 56.6928714;
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperUser = 256;

// The printer as the page set-up drives it. Each setter says whether the printer took the
// value; a refused value leaves the printer as it was.
class PrinterPage {
 public:
  virtual ~PrinterPage() = default;
  virtual bool SetOrientation(int orientation) = 0;  // 1 portrait, 2 landscape
  // 9 A4, 256 a user-defined size, any other number a paper code of the printer.
  virtual bool SetPaperSize(int code) = 0;
  // The paper's width and height in twips; setting either makes the size user-defined.
  virtual bool SetWidth(long twips) = 0;
  virtual bool SetHeight(long twips) = 0;
  // The drawable width and height of the page in mm, for the orientation and paper in force.
  virtual double ScaleWidth() = 0;
  virtual double ScaleHeight() = 0;
};

// What the page set-up reads: the feed mode and postcard code of the print dialog, the paper,
// and the current corrections (all in mm).
struct PageSetUpInput {
  int m = 0;       // feed mode: 0-2 Auto-1..3, 3 NoSetting, 4 and above a printer paper
  int T = 0;       // the printer's postcard paper code, 0 when it has none
  Text feedEntry;  // the chosen feed entry's text, "009 A4" for a printer paper
  double W = 100;  // paper width and height
  double H = 148;
  int p = 0;       // paper index
  bool L = false;  // the paper lies wide
  double av = 0;   // whole-print vertical correction
  double ah = 0;   // whole-print horizontal correction
  double as = 0;   // sender correction
  double F = 0;    // flap length
};

struct PageSetUpResult {
  float OriginX = 0;
  float OriginY = 0;
  float SenderShift = 0;
  // The square No. 2 envelope is laid out on A4 for this run; the set-up has computed with it.
  bool layoutOnA4 = false;
};

PageSetUpResult SetUpPrinterHorizontal(const PageSetUpInput& in, PrinterPage& printer);
PageSetUpResult SetUpPrinterVertical(const PageSetUpInput& in, PrinterPage& printer);

// Millimetres to twips, rounded to the nearest whole number, halves to the even one.
long Twips(double mm);

}  // namespace pk
