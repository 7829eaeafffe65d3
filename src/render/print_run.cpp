#include "render/print_run.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/card/feed_entry.h"
#include "model/card_printer.h"
#include "model/card_session.h"
#include "model/pdf_document.h"
#include "platform/printer.h"
#include "platform/printer_recorder.h"
#include "platform/printers.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "render/json_output.h"

namespace pk {
PrintChoice ChoiceOf(const RenderOptions& options) {
  PrintChoice choice;
  choice.feedEntry = options.feed;
  choice.feedMode = FeedModeOf(options.feed.toStdU32String());
  choice.postcardCode = options.postcardCode.value_or(0);
  return choice;
}

namespace {

// The exit code of a job that ended so; a stopped batch has said why in its message.
int ExitCodeOf(BatchOutcome outcome, const PrintDocument& document) {
  if (outcome == BatchOutcome::Stopped) return 1;
  if (outcome == BatchOutcome::Failed) {
    std::fprintf(stderr, "pktovari-render: %s\n", document.Failure().toUtf8().constData());
    return 1;
  }
  return 0;
}

}  // namespace

int Print(CardSession& session, const RenderOptions& options, const PrintJob& job) {
  // The pages go to the PDF asked for; a folder for a scratch one is made only when none is.
  std::optional<QTemporaryDir> scratch;
  const QString pdf = options.format == RenderOptions::Format::Pdf
                          ? options.out
                          : scratch.emplace().filePath(QStringLiteral("job.pdf"));
  QtTextShaper& shaper = session.services.shaper;
  std::unique_ptr<Printer> printer =
      options.printer.isEmpty()
          ? std::make_unique<Printer>(shaper, pdf)
          : std::make_unique<Printer>(shaper, options.printer,
                                      session.services.printers.Papers(options.printer));
  // Every drawn text is kept only for the JSON lines; a document of many cards keeps none, so its
  // memory stays level however long the batch.
  const bool listed = options.format == RenderOptions::Format::Json;
  PrinterRecorder recorder(shaper, *printer);
  CardPrinter cards(session);
  const int exitCode = ExitCodeOf(
      job(cards, *printer, listed ? static_cast<DrawingSurface&>(recorder) : *printer), *printer);
  if (exitCode == 0 && listed)
    WritePrinterJson(session, *printer, recorder, recorder.pages, cards.LastSetUp().origins);
  return exitCode;
}

bool WritesOwnPdf(const RenderOptions& options) {
  return options.format == RenderOptions::Format::Pdf &&
         options.page == RenderOptions::Page::Printer && options.printer.isEmpty() &&
         options.stamp.isEmpty();
}

int PrintOwnPdf(CardSession& session, HarfBuzzShaper& shaper, const RenderOptions& options,
                const PrintJob& job) {
  PdfDocument document(shaper, options.out);
  CardPrinter cards(session);
  return ExitCodeOf(job(cards, document, document), document);
}

}  // namespace pk
