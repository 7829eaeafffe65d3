#include "print/print_job.h"

#include <QLineEdit>

#include "model/file_messages.h"
#include "platform/printer.h"
#include "print/form_prt.h"

namespace pk {

PrintJob::PrintJob(Services& services, CardSession& session,
                   std::function<void()> takeCurrentAdjustment)
    : services_(services),
      takeCurrentAdjustment_(std::move(takeCurrentAdjustment)),
      cards_(session) {}

void PrintJob::PrintCommand(FormPrt& dialog) {
  dialog.TextPrt->setEnabled(true);
  if (!dialog.ShowModal()) return;
  Printer printer = dialog.OpenPrinter();
  if (!PrintAddress(printer, dialog.Choice())) ReportPrintFailure(services_.messages);
}

bool PrintJob::PrintAddress(Printer& printer, const PrintChoice& choice) {
  TakeCurrentAdjustment();
  return cards_.PrintAddress(printer, SurfaceOf(printer), choice) == BatchOutcome::Printed;
}

DrawingSurface& PrintJob::SurfaceOf(Printer& printer) {
  return printRecorder_ != nullptr ? *printRecorder_ : printer;
}

}  // namespace pk
