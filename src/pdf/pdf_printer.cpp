/*
 * Gives the card layouts a PDF page to draw on. The paper settings pick each page's size in
 * millimetres, every drawing call first begins a page on that size if none is begun, and text goes
 * through the HarfBuzz shaper into the PdfFile.
 */
#include "pdf/pdf_printer.h"

#include "pdf/harfbuzz_shaper.h"

namespace pk {

bool PdfPrinter::SetOrientation(int orientation) {
  // Any other value leaves the orientation as it was.
  if (orientation != kPortrait && orientation != kLandscape) return false;
  orientation_ = orientation;
  return true;
}

bool PdfPrinter::SetPaperSize(int code) {
  // The user's size keeps whatever sides were set last, or 210 by 297 when none were.
  if (code == kPaperUser) {
    userSize_ = true;
    return true;
  }
  const std::optional<PaperSize> paper = WindowsPaper(code);
  if (!paper) return false;
  paper_ = *paper;
  userSize_ = false;
  return true;
}

bool PdfPrinter::SetWidth(long twips) {
  if (twips <= 0) return false;
  // Setting either side also switches to the user's size, so a paper chosen by number before is no
  // longer in force.
  userSizeMm_.width = twips / kTwipsPerMm;
  userSize_ = true;
  return true;
}

bool PdfPrinter::SetHeight(long twips) {
  if (twips <= 0) return false;
  userSizeMm_.height = twips / kTwipsPerMm;
  userSize_ = true;
  return true;
}

PaperSize PdfPrinter::PageSize() const {
  const PaperSize upright = userSize_ ? userSizeMm_ : paper_;
  // Landscape swaps the sides: A4's 210 by 297 becomes 297 by 210.
  return orientation_ == kLandscape ? PaperSize{upright.height, upright.width} : upright;
}

void PdfPrinter::StartPage() {
  // A page already begun keeps the paper it began on, whatever was set since.
  if (file_.PageBegun()) return;
  const PaperSize size = PageSize();
  file_.BeginPage(size.width, size.height);
}

void PdfPrinter::NewPage() {
  // Beginning first makes a feed with nothing drawn still give an empty page.
  StartPage();
  file_.EndPage();
}

double PdfPrinter::TextHeight(TextView) {
  return shaper_.LineHeight(FontName, FontSize);
}

void PdfPrinter::FillRectangle(double x, double y, double width, double height) {
  StartPage();
  file_.FillRectangle(x, y, width, height);
}

bool PdfPrinter::PaintPicture(const RgbaPicture& picture, double x, double y, double width,
                              double height) {
  if (!IsWhole(picture)) return false;
  StartPage();
  return file_.PlacePicture(picture, x, y, width, height);
}

void PdfPrinter::DrawText(TextView text) {
  StartPage();
  Affine at = Affine().Translated(CurrentX, CurrentY);
  // On the landscape page the page's x axis runs down the paper and its y axis leftwards from
  // the paper's right edge.
  if (IsVerticalFace(FontName)) at = at.Rotated(-90);
  shaper_.Place(file_, at, FontName, FontSize, text);
}

}  // namespace pk
