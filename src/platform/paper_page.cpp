#include "platform/paper_page.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/typesetting/qt_text_shaper.h"

namespace pk {

void PaperPage::Reset(double width, double height, double pixelsPerMm) {
  pixelsPerMm_ = pixelsPerMm;
  const auto pixels = [pixelsPerMm](double mm) {
    return std::max(1, static_cast<int>(std::lround(mm * pixelsPerMm)));
  };
  const QSize size(pixels(width), pixels(height));
  // Redrawn on every keystroke. The frame usually still shows the last page drawn, sharing its
  // pixels; clearing those would copy the whole page first, so the page is drawn on the other
  // buffer, the one the frame let go of, and a new one is made only when both are still held.
  if (!image_.isDetached()) std::swap(image_, spare_);
  if (image_.size() != size || !image_.isDetached()) image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

double PaperPage::TextHeight(TextView) {
  return shaper_.LineHeight(FontName, FontSize);
}

void PaperPage::FillRectangle(double x, double y, double width, double height) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(pixelsPerMm_, pixelsPerMm_);
  painter.fillRect(QRectF(x, y, width, height), Qt::black);
}

void PaperPage::DrawText(TextView text) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.scale(pixelsPerMm_, pixelsPerMm_);
  painter.setPen(Qt::black);
  shaper_.Draw(painter, FontName, FontSize, CurrentX, CurrentY, text);
}

}  // namespace pk
