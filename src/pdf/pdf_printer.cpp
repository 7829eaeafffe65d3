#include "pdf/pdf_printer.h"

#include "pdf/harfbuzz_shaper.h"

namespace pk {

bool PdfPrinter::SetOrientation(int orientation) {
  if (orientation != kPortrait && orientation != kLandscape) return false;
  orientation_ = orientation;
  return true;
}

bool PdfPrinter::SetPaperSize(int code) {
  if (code != kPaperA4 && code != kPaperUser) return false;
  userSize_ = code == kPaperUser;
  return true;
}

bool PdfPrinter::SetWidth(long twips) {
  if (twips <= 0) return false;
  userWidthMm_ = twips / kTwipsPerMm;
  userSize_ = true;
  return true;
}

bool PdfPrinter::SetHeight(long twips) {
  if (twips <= 0) return false;
  userHeightMm_ = twips / kTwipsPerMm;
  userSize_ = true;
  return true;
}

PdfPrinter::Size PdfPrinter::PageSize() const {
  const Size portrait = userSize_ ? Size{userWidthMm_, userHeightMm_} : Size{210, 297};
  return orientation_ == kLandscape ? Size{portrait.height, portrait.width} : portrait;
}

bool PdfPrinter::Write(const std::string& path) const {
  const Size size = PageSize();
  return page_.Write(path, size.width, size.height);
}

double PdfPrinter::TextHeight(TextView) {
  return shaper_.LineHeight(FontName, FontSize);
}

void PdfPrinter::FillRectangle(double x, double y, double width, double height) {
  page_.FillRectangle(x, y, width, height);
}

void PdfPrinter::DrawText(TextView text) {
  Affine at = Affine().Translated(CurrentX, CurrentY);
  // On the landscape page the page's x axis runs down the paper and its y axis leftwards from
  // the paper's right edge.
  if (IsVerticalFace(FontName)) at = at.Rotated(-90);
  shaper_.Place(page_, at, FontName, FontSize, text);
}

}  // namespace pk
