#pragma once

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/printers.h"

namespace pk {

// The print system's queues (CUPS), asked directly: which there are, what papers their drivers
// describe, and the jobs handed to them.

// Installed queues in the system's order, an instance as "queue/instance".
QStringList QueueNames();
// The system's default queue, empty when there is none.
QString DefaultQueue();
bool QueueInstalled(const QString& queue);

// What a queue's driver description says of its papers.
struct QueuePapers {
  // In the driver's order, each with its key, its size and its printable margins.
  QList<PrinterPaper> papers;
  // The paper the queue prints on when a job names none.
  std::optional<PrinterPaper> ownPaper;
  // The margins of a size the driver does not list, in mm.
  QMarginsF customMargins;
};
// Empty when the print system holds no description for the queue.
QueuePapers DescribePapers(const QString& queue);

// What a job asks of the queue, besides its driver settings.
struct JobOptions {
  // The paper's key: a driver's own, or "Custom.WxHmm".
  QByteArray media;
  bool landscape = false;
  DriverSettings settings;
};
// Hands a PDF file to the queue; empty when the queue took it, else what went wrong, in a line.
QString SubmitPdf(const QString& queue, const QString& pdfFile, const JobOptions& options);

}  // namespace pk
