#pragma once

#include <QPainter>
#include <QString>
#include <memory>

#include "layout/drawing_surface.h"
#include "platform/safe_file_device.h"

class QPaintDevice;

namespace pk {

class QtTextShaper;
class StampImage;

// A card as a document of its own: one page the paper's size, drawn in millimetres from the
// paper's top-left corner as the preview page is, written to a PDF (whose text reads back) or
// an SVG picture. The file is replaced only once it is written whole.
class CardDocument : public DrawingSurface {
 public:
  enum class Format { Pdf, Svg };
  CardDocument(QtTextShaper& shaper, const QString& file, Format format, double widthMm,
               double heightMm);
  ~CardDocument() override;
  CardDocument(const CardDocument&) = delete;
  CardDocument& operator=(const CardDocument&) = delete;

  // Draws a picture stretched over `place` (mm).
  void PaintPicture(const StampImage& picture, const QRectF& place);
  // A PDF goes on to a new page of the same size; an SVG picture has one page only.
  void NewPage();
  // Writes the file; false, with Failure() saying why, when it could not be written whole.
  bool End();
  QString Failure() const { return failure_; }

  double TextHeight(TextView text) override;
  void FillRectangle(double x, double y, double width, double height) override;

 protected:
  void DrawText(TextView text) override;

 private:
  QtTextShaper& shaper_;
  Format format_;
  QString name_;
  SafeFileDevice file_;
  std::unique_ptr<QPaintDevice> device_;
  QPainter painter_;
  QString failure_;
};

}  // namespace pk
