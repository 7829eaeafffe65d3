#include "render/json_output.h"

#include <cstdio>

#include "app/control_values.h"
#include "model/customer_barcodes.h"
#include "app/form1.h"
#include "layout/recording_surface.h"
#include "platform/printer.h"
#include "render/json_line.h"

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

JsonLine BarcodeLine(const std::string& text, const MmRect& box, double points,
                     const QString& surface) {
  JsonLine line;
  line.Add("kind", QStringLiteral("barcode"))
      .Add("surface", surface)
      .Add("code", QString::fromStdString(text))
      .Add("points", points)
      .Add("x", box.x)
      .Add("y", box.y)
      .Add("width", box.width)
      .Add("height", box.height);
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

}  // namespace

void WritePreviewJson(const Form1& form, const RecordingSurface& recorder) {
  for (const DrawnText& drawn : recorder.Drawn())
    WriteLine(TextLine(drawn, QStringLiteral("preview")).Text());
  if (const auto& barcode = form.Barcodes->Placed())
    WriteLine(BarcodeLine(barcode->text, barcode->box, barcode->points, QStringLiteral("preview"))
                  .Text());
  else if (!form.Barcodes->Problem().isEmpty())
    WriteLine(JsonLine()
                  .Add("kind", QStringLiteral("barcode"))
                  .Add("surface", QStringLiteral("preview"))
                  .Add("problem", form.Barcodes->Problem())
                  .Text());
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

void WritePrinterJson(const Form1& form, const Printer& printer, const RecordingSurface& recorder,
                      const std::vector<int>& pages) {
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
    WriteLine(
        TextLine(recorder.Drawn()[i], QStringLiteral("printer")).Add("page", pages[i]).Text());
  for (const auto& barcode : form.Barcodes->PrintedBarcodes())
    WriteLine(BarcodeLine(barcode.text, barcode.box, barcode.points, QStringLiteral("printer"))
                  .Add("page", barcode.page)
                  .Text());
}

}  // namespace pk
