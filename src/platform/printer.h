#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QSizeF>
#include <memory>

#include "platform/print_document.h"
#include "platform/print_queue.h"
#include "platform/printers.h"
#include "platform/safe_file_device.h"
#include "platform/stamp_image.h"

class QPdfWriter;

namespace pk {

class QtTextShaper;

// The printer of a print run: a queue of the print system, or a PDF file. Positions are
// millimetres from the top-left corner of the page's drawable area, as the page set-up expects.
// The document begins with the first drawing or page feed and ends with EndDoc. Either way it
// is written as a PDF, which a queue's driver takes as its job.
class Printer : public PrintDocument {
 public:
  // A printer of the print system with the papers its driver offers, printing with the driver
  // settings its properties sheet chose.
  Printer(QtTextShaper& shaper, const QString& name, QList<PrinterPaper> papers,
          const DriverSettings& settings = {});
  // A PDF file standing in for a printer; papers are found by their Windows paper numbers.
  Printer(QtTextShaper& shaper, const QString& pdfFile);
  ~Printer() override;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The page set-up's view of the printer.
  bool SetOrientation(int orientation) override;
  bool SetPaperSize(int code) override;
  bool SetWidth(long twips) override;
  bool SetHeight(long twips) override;
  double ScaleWidth() override;
  double ScaleHeight() override;

  int Orientation() const { return orientation_; }
  // The paper code in force; 0 while the printer keeps its own paper.
  int PaperSize() const { return paperSize_; }
  static constexpr int kPaperAsThePrinterHasIt = 0;
  // The page as the printer holds it, in mm, in the orientation in force.
  QSizeF PageSizeMm() const;

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override;
  // Draws a picture at its own size (in mm) with its top-left corner at (x, y), at the printer's
  // resolution.
  void PaintPicture(const StampImage& picture, double x, double y, double widthMm,
                    double heightMm) override;
  void NewPage() override;
  void StartPage() override { Page(); }
  // A PDF file written in full, or a job the queue took; a PDF that could not be written whole is
  // removed.
  bool EndDoc() override;
  int PageCount() const override { return pages_; }
  QString Failure() const override { return failure_; }

 protected:
  void DrawText(TextView text) override;

 private:
  // Begins the document or feeds the pending page; false when the document could not begin.
  bool Page();
  bool Begin();
  void InMillimetres();
  // The document is written under a scratch name: a PDF file through the safe writer, which
  // names it once whole; for a queue, in the temporary folder until the queue has taken it.
  bool OpenScratch();
  bool FinishPdf(bool ended);
  bool SubmitJob(bool ended);
  // The page the paper code in force stands for, and its driver's key where it has one.
  struct Paper {
    QPageSize page;
    QByteArray key;
  };
  Paper ChosenPaper() const;
  void ApplyPaper();
  bool SetUserSide(long twips, void (QSizeF::*side)(qreal));

  QtTextShaper& shaper_;
  QList<PrinterPaper> papers_;
  // The queue printed on and what its driver says of its papers; empty for a PDF file.
  QString queue_;
  QueuePapers queuePapers_;
  DriverSettings settings_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  // The paper, orientation and printable margins in force, and the paper's key for the queue.
  QPageLayout layout_;
  QByteArray media_;
  int orientation_ = kPortrait;
  int paperSize_ = kPaperAsThePrinterHasIt;
  QSizeF userSizeMm_{210, 297};
  bool pageFeedPending_ = false;
  int pages_ = 0;
  QString pdfFile_;
  std::unique_ptr<SafeFileDevice> pdfOutput_;
  QString scratch_;
  QString failure_;
};

}  // namespace pk
