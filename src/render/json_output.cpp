/*
 * Writes what a run drew as JSON lines on standard output, each built by JsonLine. The preview
 * listing gives every recorded text, then the placed barcode or the reason none was placed, then
 * the two sets of text measurers, then a state line. The printer listing starts with the page
 * set-up, then every recorded text tagged with its page, then every printed barcode with its page.
 * Text and barcode lines share one shape through TextLine and BarcodeLine, with a surface field
 * telling preview from printer.
 */
#include "render/json_output.h"

#include <cstdio>

#include "layout/card_layout.h"
#include "layout/recording_surface.h"
#include "model/card_session.h"
#include "model/customer_barcodes.h"
#include "model/qt_text.h"
#include "platform/printer.h"
#include "render/json_line.h"

namespace pk {
namespace {

// The line ends in a newline, so each object stands alone on its own line of output.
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

// The way the bars run is said as the card's front is read, whichever way the surface lies.
JsonLine BarcodeLine(const std::string& text, const MmRect& box, double points, BarcodeRun run,
                     const QString& surface) {
  JsonLine line;
  line.Add("kind", QStringLiteral("barcode"))
      .Add("surface", surface)
      .Add("code", QString::fromStdString(text))
      .Add("points", points)
      .Add("run", run == BarcodeRun::Down ? QStringLiteral("down") : QStringLiteral("across"))
      .Add("x", box.x)
      .Add("y", box.y)
      .Add("width", box.width)
      .Add("height", box.height);
  return line;
}

// Each of the six measurers becomes one object; together they are joined into a JSON array for
// AddRaw.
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

}  // namespace

void WritePreviewJson(const CardSession& session, const RecordingSurface& recorder,
                      const LayoutOrigins& origins) {
  const WindowState& state = session.State();
  for (const DrawnText& drawn : recorder.Drawn())
    WriteLine(TextLine(drawn, QStringLiteral("preview")).Text());
  // A placed barcode takes priority. A problem line is written only when none is placed and the
  // problem text is non-empty; with neither, no barcode line is written.
  if (const auto& barcode = session.barcodes.Placed())
    WriteLine(BarcodeLine(barcode->text, barcode->box, barcode->points, barcode->run,
                          QStringLiteral("preview"))
                  .Text());
  else if (!session.barcodes.Problem().isEmpty())
    WriteLine(JsonLine()
                  .Add("kind", QStringLiteral("barcode"))
                  .Add("surface", QStringLiteral("preview"))
                  .Add("problem", session.barcodes.Problem())
                  .Text());
  // The measurer arrays are already JSON, so they go in raw and are not quoted as strings.
  WriteLine(JsonLine()
                .Add("kind", QStringLiteral("measurers"))
                .AddRaw("LabelP1", MeasurerArray(session.measurers.LabelP1))
                .AddRaw("LabelP2", MeasurerArray(session.measurers.LabelP2))
                .Text());
  // Integer fields pass through the double overload, so they print as whole numbers without
  // decimals.
  WriteLine(JsonLine()
                .Add("kind", QStringLiteral("state"))
                .Add("OriginX", origins.OriginX)
                .Add("OriginY", origins.OriginY)
                .Add("SenderShift", origins.SenderShift)
                .Add("AddresseeSpanAdjust", origins.AddresseeSpanAdjust)
                .Add("FontScale", state.FontScale)
                .Add("PreviewScale", state.PreviewScale)
                .Add("paper", state.paper)
                .Add("direction", state.direction)
                .Add("W", state.W)
                .Add("H", state.H)
                .Text());
}

void WritePrinterJson(const CardSession& session, const Printer& printer,
                      const RecordingSurface& recorder, const std::vector<int>& pages,
                      const LayoutOrigins& origins) {
  const QSizeF page = printer.PageSizeMm();
  WriteLine(JsonLine()
                .Add("kind", QStringLiteral("page"))
                .Add("orientation", printer.Orientation())
                .Add("paperSize", printer.PaperSize())
                .Add("widthMm", page.width())
                .Add("heightMm", page.height())
                .Add("OriginX", origins.OriginX)
                .Add("OriginY", origins.OriginY)
                .Add("SenderShift", origins.SenderShift)
                .Text());
  // pages runs in parallel with recorder.Drawn(), one page number for each text, so it must be at
  // least as long.
  for (size_t i = 0; i < recorder.Drawn().size(); ++i)
    WriteLine(
        TextLine(recorder.Drawn()[i], QStringLiteral("printer")).Add("page", pages[i]).Text());
  // Barcodes come from the session's list of printed ones, not from the recorder, and each carries
  // its own page.
  for (const auto& barcode : session.barcodes.PrintedBarcodes())
    WriteLine(BarcodeLine(barcode.text, barcode.box, barcode.points, barcode.run,
                          QStringLiteral("printer"))
                  .Add("page", barcode.page)
                  .Text());
}

}  // namespace pk
