#include "print/print_job.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "model/card_print.h"
#include "model/file_messages.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/widgets/screen_mm.h"
#include "print/form_prt.h"

namespace pk {

PrintJob::PrintJob(QWidget& window, Services& services, const PrintWidgets& widgets,
                   OriginsPlace origins, PrintedStampPlace stamp, Measurers& measurers,
                   CustomerBarcodes& barcodes, WindowCalls calls)
    : window_(window),
      services_(services),
      widgets_(widgets),
      origins_(origins),
      stamp_(stamp),
      measurers_(measurers),
      barcodes_(barcodes),
      calls_(std::move(calls)) {}

void PrintJob::PrintCommand(FormPrt& dialog) {
  dialog.TextPrt->setEnabled(true);
  if (!dialog.ShowModal()) return;
  Printer printer = dialog.OpenPrinter();
  if (!PrintAddress(printer, dialog.Choice())) ReportPrintFailure(services_.messages);
}

bool PrintJob::PrintAddress(Printer& printer, const PrintChoice& choice) {
  // The printed layouts draw the texts and sizes this redraw leaves in the measurers.
  calls_.refreshPreview();
  StartRun(printer, choice);
  PrintOneAddress(printer, choice.copies);
  return printer.EndDoc();
}

void PrintJob::StartRun(Printer& printer, const PrintChoice& choice) {
  if (NewPageMarkerExists(services_.folders.DriveRoot())) printer.NewPage();
  SetUpPrinter(printer, choice);
}

void PrintJob::PrintOneAddress(Printer& printer, int copies) {
  calls_.takeCurrentAdjustment();
  PrintCopies(printer, copies);
}

void PrintJob::PrintCopies(Printer& printer, int copies) {
  const PrintSetUp setUp{origins_.Value(), printPaper_};
  const PrintedStamp stamp{stamp_.Picture3, stamp_.Picture4, StampPlaceOnPreview(), FrameWidthMm()};
  DrawingSurface& surface = printRecorder_ != nullptr ? *printRecorder_ : printer;
  PrintCard(printer, surface, calls_.state(), setUp, copies, measurers_, barcodes_,
            widgets_.Image1->isHidden() ? nullptr : &stamp);
}

LayoutInput PrintJob::PrintedLayoutInput() const {
  return LayoutInputOf(calls_.state(), Target::Printer, origins_.Value(), printPaper_);
}

// Positions on the preview count from the frame's inner corner, where the paper's image lies.
MmRect PrintJob::StampPlaceOnPreview() const {
  const double mm = ScreenPixelsPerMm(window_);
  const QRect inner = widgets_.Picture2->contentsRect();
  const QLabel& picture = *widgets_.Image1;
  return {(picture.x() - inner.left()) / mm, (picture.y() - inner.top()) / mm, picture.width() / mm,
          picture.height() / mm};
}

double PrintJob::FrameWidthMm() const {
  return widgets_.Picture2->contentsRect().width() / ScreenPixelsPerMm(window_);
}

}  // namespace pk
