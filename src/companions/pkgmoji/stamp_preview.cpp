#include "stamp_preview.h"

#include <QPainter>
#include <algorithm>

#include "platform/widgets/screen_mm.h"

namespace pk {
namespace {

constexpr double kViewWidthMm = 60;
constexpr double kViewHeightMm = 95;

}  // namespace

StampPreview::StampPreview(QWidget* parent) : QWidget(parent) {
  const double mm = ScreenPixelsPerMm(*this);
  setFixedSize(qRound(kViewWidthMm * mm), qRound(kViewHeightMm * mm));
}

void StampPreview::Show(const StampMark& mark) {
  mark_ = mark;
  update();
}

double StampPreview::Scale() const {
  const double mm = ScreenPixelsPerMm(*this);
  if (mark_.size.isEmpty()) return mm;
  // A few millimetres of paper stay round the mark.
  const double fit =
      std::min((width() - 8 * mm) / mark_.size.width(), (height() - 8 * mm) / mark_.size.height());
  return std::min(mm, fit);
}

void StampPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(0xA0, 0xA0, 0xA0));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const double scale = Scale();
  if (scale < ScreenPixelsPerMm(*this))
    painter.drawText(
        rect().adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignBottom,
        QStringLiteral("縮小表示 %1%").arg(qRound(scale / ScreenPixelsPerMm(*this) * 100)));
  painter.translate((width() - mark_.size.width() * scale) / 2,
                    (height() - mark_.size.height() * scale) / 2);
  painter.scale(scale, scale);
  PaintStampMark(painter, mark_);
}

}  // namespace pk
