#pragma once

#include <QString>

#include "pdf/pdf_printer.h"
#include "platform/print_document.h"

namespace pk {

class HarfBuzzShaper;

// A PDF file of cards written by the program's own writer, which needs neither Qt's fonts nor
// its GUI: the document is kept page by page and written whole when it ends.
class PdfDocument : public PrintDocument {
 public:
  PdfDocument(HarfBuzzShaper& shaper, QString file) : printer_(shaper), file_(std::move(file)) {}

  bool SetOrientation(int orientation) override { return printer_.SetOrientation(orientation); }
  bool SetPaperSize(int code) override { return printer_.SetPaperSize(code); }
  bool SetWidth(long twips) override { return printer_.SetWidth(twips); }
  bool SetHeight(long twips) override { return printer_.SetHeight(twips); }
  double ScaleWidth() override { return printer_.ScaleWidth(); }
  double ScaleHeight() override { return printer_.ScaleHeight(); }

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override {
    printer_.FillRectangle(x, y, width, height);
  }
  void PaintPicture(const StampImage& picture, double x, double y, double widthMm,
                    double heightMm) override;
  void NewPage() override { printer_.NewPage(); }
  void StartPage() override { printer_.StartPage(); }
  bool EndDoc() override;
  int PageCount() const override { return printer_.PageCount(); }
  QString Failure() const override { return failure_; }

 protected:
  void DrawText(TextView text) override;

 private:
  PdfPrinter printer_;
  QString file_;
  QString failure_;
};

}  // namespace pk
