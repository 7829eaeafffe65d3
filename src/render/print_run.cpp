#include "render/print_run.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "layout/recording_surface.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "platform/qt_text_shaper.h"
#include "render/json_output.h"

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

}  // namespace

PrintChoice ChoiceOf(const RenderOptions& options) {
  PrintChoice choice;
  const QStringList& fixed = FixedFeedEntries();
  choice.feedEntry = options.feed;
  choice.feedMode = fixed.contains(options.feed) ? fixed.indexOf(options.feed) : 4;
  choice.postcardCode = options.postcardCode.value_or(0);
  return choice;
}

int Print(Form1& form, const RenderOptions& options, QtTextShaper& shaper, Printers& printers,
          const PrintJob& job) {
  QTemporaryDir scratch;
  const QString pdf = options.format == RenderOptions::Format::Pdf
                          ? options.out
                          : scratch.filePath(QStringLiteral("job.pdf"));
  std::unique_ptr<Printer> printer =
      options.printer.isEmpty()
          ? std::make_unique<Printer>(shaper, pdf)
          : std::make_unique<Printer>(shaper, options.printer, printers.Papers(options.printer));
  PrinterRecorder recorder(shaper, *printer);
  form.SetPrintRecorder(&recorder);
  const Form1::BatchOutcome outcome = job(*printer);
  form.SetPrintRecorder(nullptr);
  // A stopped batch has said why in its message.
  if (outcome == Form1::BatchOutcome::Stopped) return 1;
  if (outcome == Form1::BatchOutcome::Failed) {
    std::fprintf(stderr, "pktovari-render: %s\n", printer->Failure().toUtf8().constData());
    return 1;
  }
  if (options.format == RenderOptions::Format::Json)
    WritePrinterJson(form, *printer, recorder, recorder.pages);
  return 0;
}

}  // namespace pk
