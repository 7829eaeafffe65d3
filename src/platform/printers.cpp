#include "platform/printers.h"

#include "platform/driver_options.h"
#include "platform/print_queue.h"

namespace pk {

QStringList SystemPrinters::Names() {
  return QueueNames();
}

QString SystemPrinters::DefaultName() {
  return DefaultQueue();
}

QList<PrinterPaper> SystemPrinters::Papers(const QString& printer) {
  return DescribePapers(printer).papers;
}

QList<PrinterOption> SystemPrinters::Options(const QString& printer) {
  return DriverOptions(printer);
}

}  // namespace pk
