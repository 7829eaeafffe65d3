// pktovari-render: builds the main window's state from the same files without any window, draws
// the card once and writes what the layouts drew, as JSON lines or as the paper page's image.
#include <fontconfig/fontconfig.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <optional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string_view>

#include "core/text/safe_write.h"
#include "core/text/version.h"
#include "layout/recording_surface.h"
#include "model/card_printer.h"
#include "model/card_session.h"
#include "pdf/harfbuzz_shaper.h"
#include "platform/folders.h"
#include "platform/paper_page.h"
#include "platform/printers.h"
#include "platform/processes.h"
#include "platform/typesetting/face_catalogue.h"
#include "platform/typesetting/fontconfig_face_catalogue.h"
#include "platform/typesetting/qt_text_shaper.h"
#include "platform/typesetting/ui_font.h"
#include "render/card_run.h"
#include "render/headless_message_box.h"
#include "render/json_output.h"
#include "render/print_run.h"
#include "render/render_options.h"

namespace pk {
namespace {

// The choices of the command line, in the order the window takes them before it is first shown;
// false (with the exit code) when the run cannot go on.
bool ApplyOptions(CardSession& session, const RenderOptions& options, int& exitCode) {
  // Changes made before the first activation ask nothing and write no sender profile.
  if (options.direction) session.SwitchDirection(*options.direction);
  if (options.paper) session.SelectPaper(*options.paper);
  if (options.handOver && !session.ReceiveHandOver(options.addressBook)) {
    std::fprintf(stderr, "pktovari-render: the hand-over was refused\n");
    exitCode = 1;
    return false;
  }
  if (options.record) {
    const auto entries = session.DrivingList().size();
    if (*options.record > entries) {
      std::fprintf(stderr, "pktovari-render: --record %d: the driving list has %d entries\n",
                   *options.record, static_cast<int>(entries));
      exitCode = 2;
      return false;
    }
    session.SelectBatchEntry(*options.record - 1);
  }
  if (options.sizeStep) session.ChooseSizeStep(*options.sizeStep);
  if (!options.stamp.isEmpty()) {
    const auto stamp = StampImage::Load(options.stamp);
    if (!stamp) {
      std::fprintf(stderr, "pktovari-render: cannot read the picture %s\n",
                   options.stamp.toUtf8().constData());
      exitCode = 1;
      return false;
    }
    session.PlaceStampPicture(*stamp);
  }
  return true;
}

// The preview page as the window draws it, written as JSON lines or as an image.
int WritePreview(CardSession& session, const RenderOptions& options) {
  const WindowState& state = session.State();
  PaperPage page(session.services.shaper);
  // As many pixels per paper millimetre as the preview frame shows, unless asked for others.
  page.Reset(state.W, state.H,
             options.dpi ? *options.dpi / 25.4
                         : state.PreviewScale * session.PixelsPerMm() * session.DevicePixelRatio());
  RecordingSurface recorder(session.services.shaper, &page);
  session.DrawPreview(recorder);
  if (options.format == RenderOptions::Format::Png) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!page.Image().save(&buffer, "PNG") ||
        !WriteFileSafely(options.out.toStdString(),
                         std::string_view(png.constData(), png.size()))) {
      std::fprintf(stderr, "pktovari-render: cannot write %s\n", options.out.toUtf8().constData());
      return 1;
    }
    return 0;
  }
  WritePreviewJson(session, recorder, session.Origins());
  return 0;
}

int Run(const RenderOptions& options) {
  HeadlessMessageBox messages;
  SystemFolders folders;
  SystemProcesses processes;
  QtTextShaper shaper;
  SystemPrinters printers;
  // The program's own PDF is measured and drawn by its own shaper, on the faces fontconfig
  // lists; Qt's fonts would need the GUI application.
  const bool ownPdf = WritesOwnPdf(options);
  SystemFaceCatalogue qtFaces;
  FontconfigFaceCatalogue fontconfigFaces;
  HarfBuzzShaper pdfShaper;
  FaceCatalogue& faces = ownPdf ? static_cast<FaceCatalogue&>(fontconfigFaces) : qtFaces;
  Services services{messages, folders, processes, faces, shaper, printers};

  CardSession session(services, ownPdf ? static_cast<TextShaper&>(pdfShaper) : shaper);
  session.StartUp();
  if (int exitCode = 0; !ApplyOptions(session, options, exitCode)) return exitCode;

  if (options.page == RenderOptions::Page::Card)
    return options.batch ? WriteCardBatch(session, options) : WriteCard(session, options);
  const PrintChoice choice = ChoiceOf(options);
  const double first = options.batchFirst.value_or(1);
  const double last = options.batchLast.value_or(session.GroupCount());
  const PrintJob job = [&](CardPrinter& cards, PrintDocument& printer, DrawingSurface& surface) {
    return options.batch ? cards.PrintRange(printer, surface, choice, first, last)
                         : cards.PrintAddress(printer, surface, choice);
  };
  if (ownPdf) return PrintOwnPdf(session, pdfShaper, options, job);
  if (options.batch || options.surface == RenderOptions::Surface::Printer ||
      options.format == RenderOptions::Format::Pdf)
    return Print(session, options, job);
  return WritePreview(session, options);
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // A batch writes page after page with buffers of the same sizes: the allocator keeps what a
  // page freed for the next one, rather than hand it back to the system and fault it in again.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
  // The options are read before the application starts, so a bad one gets its line alone.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QString error;
  const auto options = pk::ParseRenderOptions(arguments, error);
  if (!options) {
    std::fprintf(stderr, "pktovari-render: %s\n", error.toUtf8().constData());
    return 2;
  }
  if (options->help) {
    std::fputs(pk::RenderUsage().toUtf8().constData(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("pktovari-render %d.%02d\n", pk::MajorVersion, pk::MinorVersion);
    return 0;
  }
  // Qt's GUI application, its fonts and its screen serve every output but the program's own PDF.
  std::optional<QCoreApplication> core;
  std::optional<QGuiApplication> gui;
  if (pk::WritesOwnPdf(*options)) {
    core.emplace(argc, argv);
  } else {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gui.emplace(argc, argv);
    // The pictures' default face, as the window's.
    pk::UseJapaneseUiFont();
  }
  const int exitCode = pk::Run(*options);
#if !defined(__SANITIZE_ADDRESS__)
  // Whatever the run writes is written whole by now; taking the application and its font
  // database down would only free what the system takes back at once. A sanitizer build ends as
  // usual, so that its leak check runs.
  std::fflush(stdout);
  std::_Exit(exitCode);
#endif
  // Qt's font database gives fontconfig's configuration back when the GUI application ends; with
  // none, the run gives it back itself.
  if (!gui) FcFini();
  return exitCode;
}
