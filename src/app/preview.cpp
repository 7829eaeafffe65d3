#include <QPixmap>

#include "app/form1.h"
#include "layout/recording_surface.h"
#include "model/card_print.h"
#include "model/customer_barcodes.h"
#include "platform/typesetting/qt_text_shaper.h"

namespace pk {

void Form1::TakeCurrentAdjustment() {
  const int i = PaperIndex();
  if (i < 0 || i >= kPaperCount) return;
  TextIchi[0]->setText(TextPt[i]->text());
  TextIchi[1]->setText(TextPy[i]->text());
  TextIchi[2]->setText(TextPs[i]->text());
}

void Form1::RefreshPreview() {
  if (!PreviewReady || previewHeld_) return;
  TakeCurrentAdjustment();
  const WindowState state = State();
  if (batchPrinting_) {
    // The progress window counts the records: each is only fitted for its print, and the
    // preview shows the last one once the batch ends.
    RecordingSurface fitted(services_.shaper);
    RunPreviewLayout(fitted, state);
    return;
  }
  // The page gets as many pixels per paper millimetre as the frame shows, so the copy into
  // the frame keeps small text crisp.
  const double frame_dots = PreviewScale * PixelsPerMm() * Picture2->devicePixelRatioF();
  Picture5.Reset(state.W, state.H, pageDotsPerMm_ > 0 ? pageDotsPerMm_ : frame_dots);
  if (state.Vertical())
    PreviewVertical(state);
  else
    PreviewHorizontal(state);
  ShowPreviewImage();
}

void Form1::ShowPreviewImage() {
  const QSize frame = Picture2->contentsRect().size() * Picture2->devicePixelRatioF();
  QImage copy = Picture5.Image();
  if (!copy.isNull() && copy.size() != frame && !frame.isEmpty())
    copy = copy.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(copy);
  pixmap.setDevicePixelRatio(Picture2->devicePixelRatioF());
  Picture2->setPixmap(pixmap);
}

void Form1::PreviewVertical(const WindowState& state) {
  RunPreviewLayout(previewRecorder_ != nullptr ? *previewRecorder_ : Picture5, state);
}

void Form1::PreviewHorizontal(const WindowState& state) {
  RunPreviewLayout(previewRecorder_ != nullptr ? *previewRecorder_ : Picture5, state);
}

// Both directions draw the state's layout; the origins it ran with stay for the print.
void Form1::RunPreviewLayout(DrawingSurface& surface, const WindowState& state) {
  const LayoutOrigins origins = DrawPreviewCard(surface, state, measurers, *Barcodes);
  OriginX = origins.OriginX;
  OriginY = origins.OriginY;
  SenderShift = origins.SenderShift;
  AddresseeSpanAdjust = origins.AddresseeSpanAdjust;
}

}  // namespace pk
