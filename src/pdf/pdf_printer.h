#pragma once

#include <string>

#include "core/card/page_setup.h"
#include "layout/drawing_surface.h"
#include "pdf/pdf_file.h"
#include "pdf/windows_papers.h"

namespace pk {

class HarfBuzzShaper;

// A printer whose paper is a PDF file, with no Qt: the page set-up chooses each page's paper and
// orientation, the layouts draw on the page in millimetres from its top-left corner, and a
// vertical face's column runs along the landscape page as it runs down the paper. Pages come
// one after another, as a printer feeds them, and the file is written once they are all drawn.
class PdfPrinter : public PrinterPage, public DrawingSurface {
 public:
  explicit PdfPrinter(HarfBuzzShaper& shaper) : shaper_(shaper) {}

  // The paper of the page begun next; a page begun keeps its own.
  bool SetOrientation(int orientation) override;
  // A4, a size of the user's or any Windows paper number; false for a number no paper has.
  bool SetPaperSize(int code) override;
  bool SetWidth(long twips) override;
  bool SetHeight(long twips) override;
  // The paper in force; a PDF page has no margins.
  double ScaleWidth() override { return PageSize().width; }
  double ScaleHeight() override { return PageSize().height; }

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override;
  // Draws `picture` stretched over the rectangle; false, with nothing drawn, when its pixels do
  // not match its size.
  bool PaintPicture(const RgbaPicture& picture, double x, double y, double width, double height);

  // Feeds the page: the next drawing goes on a new page. A page with nothing drawn on it since
  // the last feed is fed as an empty page.
  void NewPage();
  // Begins the current page on the paper in force unless it is begun, so that it is printed even
  // when nothing is drawn on it.
  void StartPage();
  // The pages fed and the one being drawn.
  int PageCount() const { return file_.PageCount(); }

  // Writes every page, each on the paper in force when it began, whole or not at all; false,
  // with no file left behind, when it could not.
  bool Write(const std::string& path) { return file_.Write(path); }

 protected:
  void DrawText(TextView text) override;

 private:
  // The paper in millimetres, in the orientation in force.
  PaperSize PageSize() const;

  HarfBuzzShaper& shaper_;
  PdfFile file_;
  int orientation_ = kPortrait;
  // The paper chosen by number, and the user's size, which setting a side chooses.
  PaperSize paper_{210, 297};
  bool userSize_ = false;
  PaperSize userSizeMm_{210, 297};
};

}  // namespace pk
