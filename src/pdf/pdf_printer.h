#pragma once

#include <string>

#include "core/card/page_setup.h"
#include "layout/drawing_surface.h"
#include "pdf/pdf_file.h"

namespace pk {

class HarfBuzzShaper;

// The renderer's printer standing in as a PDF file, with no Qt: the page set-up chooses its
// paper and orientation, the layouts draw on it in millimetres from the page's top-left corner,
// and a vertical face's column runs along the landscape page as it runs down the paper.
class PdfPrinter : public PrinterPage, public DrawingSurface {
 public:
  explicit PdfPrinter(HarfBuzzShaper& shaper) : shaper_(shaper) {}

  // A PDF file knows A4 and a size of the user's; a printer's own paper codes need its driver.
  bool SetOrientation(int orientation) override;
  bool SetPaperSize(int code) override;
  bool SetWidth(long twips) override;
  bool SetHeight(long twips) override;
  double ScaleWidth() override { return PageSize().width; }
  double ScaleHeight() override { return PageSize().height; }

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override;

  // Writes the page, the size the set-up left it, whole or not at all.
  bool Write(const std::string& path) const;

 protected:
  void DrawText(TextView text) override;

 private:
  // The page in millimetres, in the orientation in force.
  struct Size {
    double width, height;
  };
  Size PageSize() const;

  HarfBuzzShaper& shaper_;
  PdfFile page_;
  int orientation_ = kPortrait;
  bool userSize_ = false;
  double userWidthMm_ = 210;
  double userHeightMm_ = 297;
};

}  // namespace pk
