// pktovari-render: builds the main window's state without showing it, redraws the preview once
// and writes what the layouts drew, as JSON lines or as the paper page's image.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/control_values.h"
#include "app/form1.h"
#include "layout/recording_surface.h"
#include "platform/face_catalogue.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "platform/processes.h"
#include "platform/qt_text_shaper.h"
#include "platform/ui_font.h"
#include "print/print_choice.h"
#include "render/headless_message_box.h"
#include "render/json_line.h"
#include "render/render_options.h"

namespace pk {
namespace {

void WriteLine(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
}

JsonLine TextLine(const DrawnText& drawn, const QString& surface) {
  JsonLine line;
  line.Add("kind", QStringLiteral("text"))
      .Add("surface", surface)
      .Add("text", ToQString(drawn.text))
      .Add("face", ToQString(drawn.face))
      .Add("vertical", drawn.vertical)
      .Add("size", drawn.size)
      .Add("x", drawn.x)
      .Add("y", drawn.y);
  return line;
}

QString MeasurerArray(const std::array<TextMeasurer, 6>& measurers) {
  QStringList items;
  for (const TextMeasurer& m : measurers) {
    items << JsonLine()
                 .Add("caption", ToQString(m.Caption))
                 .Add("face", ToQString(m.FontName))
                 .Add("size", m.FontSize)
                 .Add("width", m.Width())
                 .Add("height", m.Height())
                 .Text();
  }
  return QStringLiteral("[") + items.join(u',') + QStringLiteral("]");
}

void WriteJson(const Form1& form, const RecordingSurface& recorder) {
  for (const DrawnText& drawn : recorder.Drawn())
    WriteLine(TextLine(drawn, QStringLiteral("preview")).Text());
  WriteLine(JsonLine()
                .Add("kind", QStringLiteral("measurers"))
                .AddRaw("LabelP1", MeasurerArray(form.measurers.LabelP1))
                .AddRaw("LabelP2", MeasurerArray(form.measurers.LabelP2))
                .Text());
  WriteLine(JsonLine()
                .Add("kind", QStringLiteral("state"))
                .Add("OriginX", form.OriginX)
                .Add("OriginY", form.OriginY)
                .Add("SenderShift", form.SenderShift)
                .Add("AddresseeSpanAdjust", form.AddresseeSpanAdjust)
                .Add("FontScale", form.FontScale)
                .Add("PreviewScale", form.PreviewScale)
                .Add("paper", form.PaperIndex())
                .Add("direction", form.Combo1->currentIndex())
                .Add("W", LeadingNumberOf(form.LabelSize[0]->text()))
                .Add("H", LeadingNumberOf(form.LabelSize[1]->text()))
                .Text());
}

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

// The print dialog's choices as the options give them.
PrintChoice ChoiceOf(const RenderOptions& options) {
  PrintChoice choice;
  const QStringList fixed{QStringLiteral("000 Auto-1"), QStringLiteral("000 Auto-2"),
                          QStringLiteral("000 Auto-3"), QStringLiteral("000 NoSetting")};
  choice.feedEntry = options.feed;
  choice.feedMode = fixed.contains(options.feed) ? fixed.indexOf(options.feed) : 4;
  choice.postcardCode = options.postcardCode.value_or(0);
  return choice;
}

void WritePrinterJson(const Form1& form, const Printer& printer, const PrinterRecorder& recorder) {
  const QSizeF page = printer.PageSizeMm();
  WriteLine(JsonLine()
                .Add("kind", QStringLiteral("page"))
                .Add("orientation", printer.Orientation())
                .Add("paperSize", printer.PaperSize())
                .Add("widthMm", page.width())
                .Add("heightMm", page.height())
                .Add("OriginX", form.OriginX)
                .Add("OriginY", form.OriginY)
                .Add("SenderShift", form.SenderShift)
                .Text());
  for (size_t i = 0; i < recorder.Drawn().size(); ++i)
    WriteLine(TextLine(recorder.Drawn()[i], QStringLiteral("printer"))
                  .Add("page", recorder.pages[i])
                  .Text());
}

// Runs a print job, the single print or a batch, on the printer the options name or on a PDF
// file, and writes what it drew as JSON when asked.
template <typename Job>
int Print(Form1& form, const RenderOptions& options, QtTextShaper& shaper, Printers& printers,
          Job job) {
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
    std::fprintf(stderr, "pktovari-render: the document could not be printed\n");
    return 1;
  }
  if (options.format == RenderOptions::Format::Json) WritePrinterJson(form, *printer, recorder);
  return 0;
}

// The hand-over as the "pkapp5" start takes it; a refused one ends the program at once.
void TakeHandOver(Form1& form, const RenderOptions& options) {
  if (!options.addressBook.isEmpty())
    form.AddressBookFolder = QDir(options.addressBook).absolutePath() + u'/';
  form.EndAtOnce = [] {
    std::fprintf(stderr, "pktovari-render: the hand-over was refused\n");
    std::quick_exit(1);
  };
  form.ReceiveHandOver();
}

int Run(const RenderOptions& options) {
  HeadlessMessageBox messages;
  SystemFolders folders;
  SystemProcesses processes;
  SystemFaceCatalogue faces;
  QtTextShaper shaper;
  SystemPrinters printers;
  Services services{messages, folders, processes, faces, shaper, printers};

  Form1 form(services, {QStringLiteral("pktovari-render")});
  if (options.dpi) form.SetPageResolution(*options.dpi / 25.4);
  // Changes made before the first activation ask nothing and write no sender profile.
  if (options.direction) form.Combo1->setCurrentIndex(*options.direction);
  if (options.paper) form.ComboP->setCurrentIndex(*options.paper);
  if (options.handOver) TakeHandOver(form, options);
  if (options.record) {
    const int entries = form.DrivingList()->count();
    if (*options.record > entries) {
      std::fprintf(stderr, "pktovari-render: --record %d: the driving list has %d entries\n",
                   *options.record, entries);
      return 2;
    }
    form.SelectBatchEntry(*options.record - 1);
  }
  form.FirstActivation();
  if (options.sizeStep) form.Option1[*options.sizeStep]->setChecked(true);
  if (!options.stamp.isEmpty()) {
    const QImage stamp(options.stamp);
    if (stamp.isNull()) {
      std::fprintf(stderr, "pktovari-render: cannot read the picture %s\n",
                   options.stamp.toUtf8().constData());
      return 1;
    }
    form.PlaceStampPicture(stamp);
  }

  if (options.batch) {
    const double first = options.batchFirst.value_or(1);
    const double last = options.batchLast.value_or(form.FileG->count());
    return Print(form, options, shaper, printers, [&](Printer& printer) {
      return form.PrintBatchRun(printer, ChoiceOf(options), first, last);
    });
  }
  if (options.surface == RenderOptions::Surface::Printer ||
      options.format == RenderOptions::Format::Pdf)
    return Print(form, options, shaper, printers, [&](Printer& printer) {
      return form.PrintAddress(printer, ChoiceOf(options)) ? Form1::BatchOutcome::Printed
                                                           : Form1::BatchOutcome::Failed;
    });

  RecordingSurface recorder(shaper, &form.Picture5);
  form.SetPreviewRecorder(&recorder);
  form.RefreshPreview();
  form.SetPreviewRecorder(nullptr);

  if (options.format == RenderOptions::Format::Png) {
    if (!form.Picture5.Image().save(options.out, "PNG")) {
      std::fprintf(stderr, "pktovari-render: cannot write %s\n", options.out.toUtf8().constData());
      return 1;
    }
    return 0;
  }
  WriteJson(form, recorder);
  return 0;
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
  // The options are read before the application starts, so a bad one gets its line alone.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QString error;
  const auto options = pk::ParseRenderOptions(arguments, error);
  if (!options) {
    std::fprintf(stderr, "pktovari-render: %s\n", error.toUtf8().constData());
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pk::UseJapaneseUiFont();
  return pk::Run(*options);
}
