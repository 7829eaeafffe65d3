#include "render/print_run.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/card/feed_entry.h"
#include "model/card_printer.h"
#include "model/card_session.h"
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
  const BatchOutcome outcome =
      job(cards, *printer, listed ? static_cast<DrawingSurface&>(recorder) : *printer);
  // A stopped batch has said why in its message.
  if (outcome == BatchOutcome::Stopped) return 1;
  if (outcome == BatchOutcome::Failed) {
    std::fprintf(stderr, "pktovari-render: %s\n", printer->Failure().toUtf8().constData());
    return 1;
  }
  if (listed)
    WritePrinterJson(session, *printer, recorder, recorder.pages, cards.LastSetUp().origins);
  return 0;
}

}  // namespace pk
