#include <QPixmap>

#include "app/form1.h"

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
  // A batch fits each record for its print; the preview shows the last one once the batch ends.
  if (batchPrinting_) return;
  TakeCurrentAdjustment();
  const WindowState& state = session_.State();
  // The page gets as many pixels per paper millimetre as the frame shows, so the copy into
  // the frame keeps small text crisp.
  const double frame_dots = state.PreviewScale * PixelsPerMm() * Picture2->devicePixelRatioF();
  Picture5.Reset(state.W, state.H, pageDotsPerMm_ > 0 ? pageDotsPerMm_ : frame_dots);
  if (state.Vertical())
    PreviewVertical();
  else
    PreviewHorizontal();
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

void Form1::PreviewVertical() {
  RunPreviewLayout(previewRecorder_ != nullptr ? *previewRecorder_ : Picture5);
}

void Form1::PreviewHorizontal() {
  RunPreviewLayout(previewRecorder_ != nullptr ? *previewRecorder_ : Picture5);
}

// Both directions draw the session's card; the origins it ran with stay in the session.
void Form1::RunPreviewLayout(DrawingSurface& surface) {
  session_.DrawPreview(surface);
}

}  // namespace pk
