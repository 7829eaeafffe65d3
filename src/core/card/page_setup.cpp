/*
 * Works out the printer's paper, orientation and size, the print origin and the sender shift in
 * mm, for horizontal and for vertical writing. Each set-up first swaps in the A4 size for the
 * square envelope under an Auto mode, then takes the case of its feed mode (Auto, NoSetting or a
 * printer paper). A postcard with a printer postcard code then overrides that case. ScaleWidth and
 * ScaleHeight are read after the calls before them, so they reflect the paper and orientation
 * already set.
 */
#include "core/card/page_setup.h"

#include <cmath>

#include "core/card/paper_catalogue.h"

namespace pk {
namespace {

// Indices up to kNewYearPostcard: the plain and the New Year postcards.
bool IsPostcard(int p) {
  return p <= kNewYearPostcard;
}

// The postcard offsets of the sender block in horizontal writing.
double HorizontalPostcardSender(const PageSetUpInput& in) {
  if (in.p == 0) return in.as - 5;
  if (in.p == kNewYearPostcard) return in.as - 14;
  return in.as;
}

// The square No. 2 envelope is laid out on A4 in the Auto modes, so the page set-up computes
// with the A4 size as well.
PageSetUpInput AsLaidOut(PageSetUpInput in) {
  if (in.m <= kFeedAuto3 && in.p == kSquareEnvelope2) {
    in.W = 210;
    in.H = 297;
  }
  return in;
}

}  // namespace

// For example, 100 mm is 5669.287 twips, which gives 5669.
long Twips(double mm) {
  return std::lrint(mm * kTwipsPerMm);
}

PageSetUpResult SetUpPrinterHorizontal(const PageSetUpInput& given, PrinterPage& printer) {
  const PageSetUpInput in = AsLaidOut(given);
  PageSetUpResult out;
  double origin_x = 0;
  double origin_y = 0;
  double sender = 0;
  if (in.m <= kFeedAuto3) {
    printer.SetPaperSize(kPaperA4);
    out.layoutOnA4 = in.p == kSquareEnvelope2;
    origin_y = in.av - 2 + (in.L ? 0 : in.F);
    origin_x = in.ah - 2 + (in.L ? in.F : 0);
    sender = in.as;
    if (in.m == kFeedAuto1) {
      // Auto-1 asks for a user-defined size 10 mm larger each way than the paper, with the flap
      // added along its length; wide paper swaps width and height.
      printer.SetPaperSize(kPaperUser);
      printer.SetWidth(Twips(10 + in.W));
      printer.SetHeight(Twips(10 + in.H + in.F));
      if (in.L) {
        printer.SetHeight(Twips(10 + in.W + in.F));
        printer.SetWidth(Twips(10 + in.H));
        origin_y += 10 - 210 + in.H;
        origin_x -= 5;
      }
    } else if (in.L) {
      origin_y -= (210 - in.H) / 2;
    } else {
      // The paper is centred across the portrait A4 page.
      printer.SetOrientation(kPortrait);
      // ScaleWidth is read after portrait is set, so the paper is centred across the portrait A4
      // width, and then 3 mm more is added.
      origin_x += (printer.ScaleWidth() - in.W) / 2 + 3;
    }
    origin_y -= 3;
  }
  if (in.m == kFeedNoSetting) {
    origin_y = in.av - 5 + (in.L ? 0 : in.F);
    origin_x = in.ah - 4 + (in.L ? in.F : 0);
    sender = in.as;
  }
  if (in.m > kFeedNoSetting) {
    printer.SetPaperSize(FeedEntryCode(in.feedEntry));
    origin_y = in.av - 2;
    origin_x = in.ah - 4;
    origin_x = origin_x + 5 - 2;
    if (in.L) {
      origin_y = in.H - 215;
      origin_x = -5;
    }
    sender = in.as;
  }
  // These postcard offsets apply after every feed-mode case: 5 mm less for the plain postcard and
  // 14 mm less for the New Year one.
  if (in.p == 0) sender -= 5;
  if (in.p == kNewYearPostcard) sender -= 14;
  if (in.L) {
    printer.SetOrientation(kLandscape);
    origin_y += 210 - in.H;
  } else {
    printer.SetOrientation(kPortrait);
  }
  // A postcard printed on the printer's own postcard code (T not 0) under Auto or NoSetting drops
  // the origins worked out above and computes them against that paper.
  if (IsPostcard(in.p) && in.m <= kFeedNoSetting && in.T != 0) {
    printer.SetPaperSize(in.T);
    origin_y = in.av - 2 + in.F;
    origin_x = -1.5 - in.ah - (in.m == kFeedAuto2 ? 2 : 0);
    sender = HorizontalPostcardSender(in);
  }
  out.OriginX = static_cast<float>(origin_x);
  out.OriginY = static_cast<float>(origin_y);
  out.SenderShift = static_cast<float>(sender);
  return out;
}

PageSetUpResult SetUpPrinterVertical(const PageSetUpInput& given, PrinterPage& printer) {
  const PageSetUpInput in = AsLaidOut(given);
  PageSetUpResult out;
  double origin_x = 0;
  double origin_y = 0;
  double sender = 0;
  // Vertical writing is landscape throughout; nothing below sets portrait.
  printer.SetOrientation(kLandscape);
  if (in.m <= kFeedAuto3) {
    printer.SetPaperSize(kPaperA4);
    out.layoutOnA4 = in.p == kSquareEnvelope2;
    origin_y = in.av - 2 + in.F;
    // The paper sits at the far end of the 210 mm side: W 100 and ah 0 give 210 - 100 - 2 = 108.
    origin_x = 210 - in.W - 2 - in.ah;
    sender = in.as;
    if (in.m == kFeedAuto1) {
      printer.SetWidth(Twips(10 + in.W));
      printer.SetHeight(Twips(in.H + in.F));
      origin_y = in.av + in.F;
      origin_x = 10 - in.ah;
      sender = in.as;
      if (in.p == kNewYearPostcard) sender -= 14;
      if (in.p == 2) {
        origin_x -= 2.5;
        origin_y -= 5;
      }
      if (in.p == 4) origin_x -= 1;
    } else {
      // Read while landscape A4 is in force, so page_height is the sheet's short side, and the
      // paper's width is centred across it.
      const double page_width = printer.ScaleWidth();
      const double page_height = printer.ScaleHeight();
      // A paper narrower than the sheet is centred across it; the envelope laid out as A4 is
      // the sheet itself, and the shift would push its postal-code column off the edge.
      if (!out.layoutOnA4) origin_x -= (page_height - in.W) / 2 + 6;
      if (in.m == kFeedAuto2) {
        // The origin moves by the paper's shortfall from the page length, less an allowance that
        // grows with flap and height; F 20 and H 205 give 8.5 mm.
        origin_y += (page_width - in.H) - (8.5 + (in.F - 20) / 5 * 7 + (in.H - 205) / 30);
        if (in.F == 0) origin_y -= 15;
      }
    }
  }
  if (in.m == kFeedNoSetting) {
    origin_y = in.av - 2 + in.F;
    origin_x = -2 - in.ah;
    sender = in.as;
  }
  if (in.m > kFeedNoSetting) {
    printer.SetPaperSize(FeedEntryCode(in.feedEntry));
    origin_y = in.av - 2;
    origin_x = -2 - in.ah;
    sender = in.as;
    if (in.p == 4) {
      origin_y += 2;
      origin_x += 1;
    }
  }
  if (IsPostcard(in.p) && in.m <= kFeedNoSetting && in.T != 0) {
    printer.SetOrientation(kLandscape);
    printer.SetPaperSize(in.T);
    origin_y = in.av - 2 + in.F;
    origin_x = -3 - in.ah - (in.m == kFeedAuto2 ? 2 : 0);
    sender = in.as - (in.p == kNewYearPostcard ? 14 : 0);
  }
  // This applies in every feed mode and after every other case, so the 100 mm shift is added to
  // whichever origin was chosen.
  if (IsPostcard(in.p) && in.feedEntry.find(U"往復") != Text::npos) {
    // A return postcard: the address goes on the second half of the double sheet.
    printer.SetOrientation(kLandscape);
    origin_x += 100;
  }
  out.OriginX = static_cast<float>(origin_x);
  out.OriginY = static_cast<float>(origin_y);
  out.SenderShift = static_cast<float>(sender);
  return out;
}

}  // namespace pk
