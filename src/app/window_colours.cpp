#include <QEvent>
#include <QPalette>

#include "app/form1.h"
#include "platform/widgets/palette_tone.h"

namespace pk {
namespace {

const QColor kWindowGreen(0xE0, 0xFF, 0xE0);
// Red notes: pure red on a light ground; on a dark one a lighter red that stays readable.
const QColor kWarningOnLight(0xFF, 0x00, 0x00);
const QColor kWarningOnDark(0xFF, 0x80, 0x80);

}  // namespace

const QString Form1::kWarning = QStringLiteral("Warning");

// The light green is the window's own colour on a light desktop. On a dark one the window takes
// the desktop's colours whole: a green ground under controls drawn for a dark theme leaves black
// discs and dark fields on it.
void Form1::PaintWindowColours() {
  const bool light = IsLightPalette(palette());
  for (QWidget* surface :
       {Client, Picture1, PictureOption, PictureAdjust, PictureS, PictureCom, PictureMSG}) {
    QPalette colours;
    if (light) colours.setColor(QPalette::Window, kWindowGreen);
    surface->setPalette(colours);
  }
  // The sender switch lies over the batch panel in its colour, which is the window's.
  CheckS[1]->setPalette(QPalette());
  for (QLabel* note : Client->findChildren<QLabel*>(kWarning)) {
    QPalette colours;
    colours.setColor(QPalette::WindowText, light ? kWarningOnLight : kWarningOnDark);
    note->setPalette(colours);
  }
}

void Form1::changeEvent(QEvent* event) {
  // The desktop's theme changed: only the window itself follows the application's palette, its
  // surfaces hold colours of their own.
  if (event->type() == QEvent::PaletteChange) PaintWindowColours();
  QWidget::changeEvent(event);
}

}  // namespace pk
