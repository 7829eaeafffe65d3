#include "model/pdf_document.h"

#include <QImage>

namespace pk {
namespace {

// A drawn picture is set at the resolution a printer of the print system gets it.
constexpr double kPictureDotsPerMm = 600 / 25.4;

}  // namespace

double PdfDocument::TextHeight(TextView text) {
  CopyStateTo(printer_);
  return printer_.TextHeight(text);
}

void PdfDocument::DrawText(TextView text) {
  CopyStateTo(printer_);
  printer_.Print(text);
}

void PdfDocument::PaintPicture(const StampImage& picture, double x, double y, double widthMm,
                               double heightMm) {
  const QImage pixels = picture.PagePixels(QSizeF(widthMm, heightMm), kPictureDotsPerMm);
  // Four bytes a pixel leave no padding at the rows' ends.
  const RgbaPicture rgba{pixels.width(), pixels.height(),
                         std::span(pixels.constBits(), static_cast<size_t>(pixels.sizeInBytes()))};
  printer_.PaintPicture(rgba, x, y, widthMm, heightMm);
}

bool PdfDocument::EndDoc() {
  if (printer_.PageCount() == 0) {
    failure_ = QStringLiteral("nothing was printed");
    return false;
  }
  if (printer_.Write(file_.toStdString())) return true;
  failure_ = QStringLiteral("cannot write %1").arg(file_);
  return false;
}

}  // namespace pk
