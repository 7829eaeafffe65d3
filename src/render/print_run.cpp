#include "render/print_run.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "core/card/feed_entry.h"
#include "layout/recording_surface.h"
#include "model/card_print.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/window_captions.h"
#include "render/json_output.h"
#include "render/render_session.h"

namespace pk {
namespace {

// Keeps, beside each drawn text, the printer page it landed on.
class PrinterRecorder : public RecordingSurface {
 public:
  PrinterRecorder(TextShaper& shaper, Printer& printer)
      : RecordingSurface(shaper, &printer), printer_(printer) {}
  std::vector<int> pages;

 protected:
  void DrawText(TextView text) override {
    RecordingSurface::DrawText(text);
    pages.push_back(printer_.PageCount());
  }

 private:
  Printer& printer_;
};

// The preview's pass over the card, which fits the texts the printed card draws; nothing needs
// to be painted for it.
void FitCard(RenderSession& session) {
  RecordingSurface fitted(session.services.shaper);
  DrawPreviewCard(fitted, session.state, session.measurers, session.barcodes);
}

// The page set-up of a run, after the empty page a "newpage.*" marker asks for.
PrintSetUp SetUpRun(RenderSession& session, const PrintChoice& choice, Printer& printer,
                    LayoutOrigins& origins) {
  if (NewPageMarkerExists(session.services.folders.DriveRoot())) printer.NewPage();
  session.barcodes.StartRun();
  const PrintSetUp setUp = SetUpPage(printer, session.state, choice);
  origins = setUp.origins;
  return setUp;
}

void PrintCards(RenderSession& session, const PrintSetUp& setUp, int copies, Printer& printer,
                DrawingSurface& surface) {
  const StampImage turned = session.StampShown() && session.state.Vertical()
                                ? session.StampPicture.Turned()
                                : StampImage();
  const PrintedStamp stamp{session.StampPicture, turned, session.StampPlaceOnPreview(),
                           session.FrameWidthMm()};
  PrintCard(printer, surface, session.state, setUp, copies, session.measurers, session.barcodes,
            session.StampShown() ? &stamp : nullptr);
}

}  // namespace

PrintChoice ChoiceOf(const RenderOptions& options) {
  PrintChoice choice;
  choice.feedEntry = options.feed;
  choice.feedMode = FeedModeOf(options.feed.toStdU32String());
  choice.postcardCode = options.postcardCode.value_or(0);
  return choice;
}

BatchOutcome PrintAddress(RenderSession& session, const PrintChoice& choice, Printer& printer,
                          DrawingSurface& surface, LayoutOrigins& origins) {
  FitCard(session);
  const PrintSetUp setUp = SetUpRun(session, choice, printer, origins);
  PrintCards(session, setUp, choice.copies, printer, surface);
  return printer.EndDoc() ? BatchOutcome::Printed : BatchOutcome::Failed;
}

BatchOutcome PrintBatch(RenderSession& session, const PrintChoice& choice, double first,
                        double last, Printer& printer, DrawingSurface& surface,
                        LayoutOrigins& origins) {
  PrintSetUp setUp;
  BatchRun run;
  run.groupCount = session.GroupCount();
  run.entry = [&session](int i) { return session.DrivingEntry(i); };
  run.setUp = [&](int) { setUp = SetUpRun(session, choice, printer, origins); };
  run.load = [&session](int i) {
    const bool loaded = session.SelectBatchEntry(i);
    FitCard(session);
    return loaded;
  };
  run.printCard = [&] { PrintCards(session, setUp, choice.copies, printer, surface); };
  return PrintBatchRecords(printer, run, choice.copies, first, last, session.services.messages,
                           WindowCaption());
}

int Print(RenderSession& session, const RenderOptions& options, const PrintJob& job) {
  QTemporaryDir scratch;
  const QString pdf = options.format == RenderOptions::Format::Pdf
                          ? options.out
                          : scratch.filePath(QStringLiteral("job.pdf"));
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
  LayoutOrigins origins;
  const BatchOutcome outcome =
      job(*printer, listed ? static_cast<DrawingSurface&>(recorder) : *printer, origins);
  // A stopped batch has said why in its message.
  if (outcome == BatchOutcome::Stopped) return 1;
  if (outcome == BatchOutcome::Failed) {
    std::fprintf(stderr, "pktovari-render: %s\n", printer->Failure().toUtf8().constData());
    return 1;
  }
  if (listed) WritePrinterJson(session, *printer, recorder, recorder.pages, origins);
  return 0;
}

}  // namespace pk
