#include "core/stamp_picture.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>

#include "app/control_values.h"
#include "app/form1.h"
#include "core/line_file.h"
#include "core/paper_catalogue.h"
#include "core/stamp_tool_settings.h"
#include "link/companions.h"
#include "model/file_messages.h"

namespace pk {
namespace {

constexpr double kMmPerTwip = 176.389 / 10000;

// Presses, moves and releases over the stamp picture drag it; a click on the colour swatch
// toggles the colour.
class StampMouse : public QObject {
 public:
  explicit StampMouse(Form1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only mouse events concern the filter; the others include those the labels send while the
    // window is being destroyed, when the window must not be touched any more.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
      return false;
    const QPointF position = static_cast<QMouseEvent*>(event)->position();
    if (watched == form_.LabelStmCo) {
      if (type == QEvent::MouseButtonRelease) form_.LabelStmCoClick();
      return false;
    }
    if (type == QEvent::MouseButtonPress)
      form_.Image1MouseDown(position);
    else if (type == QEvent::MouseMove)
      form_.Image1MouseMove(position);
    else
      form_.Image1MouseUp();
    return true;
  }

 private:
  Form1& form_;
};

bool Landscaped(const Form1& form) {
  return Landscape(form.PaperIndex());
}

}  // namespace

void Form1::WireStampPicture() {
  auto* mouse = new StampMouse(*this);
  Image1->installEventFilter(mouse);
  LabelStmCo->installEventFilter(mouse);
  Image1->setScaledContents(true);
}

// The toolbar's stamp button: takes a shown picture off the paper, or has the text-image tool
// make a new one, which it announces with Shift+F12.
void Form1::MakeStampPicture() {
  if (!Image1->isHidden()) {
    Image1->hide();
    return;
  }
  if (!CompanionInstalled(*this, Companion::Sumiko)) return;
  const QString settings = DataFolder + QStringLiteral("/tovaristmp");
  // The tool's own settings are never touched once they exist.
  if (!QFileInfo::exists(settings) &&
      !WriteLines(settings.toStdString(), StampToolSettingsLines())) {
    ReportWriteFailure(services_.messages, settings);
    return;
  }
  QString figure =
      QString::number(StampSizeFigure(LeadingNumberOf(LabelSize[0]->text()),
                                      LeadingNumberOf(LabelSize[1]->text()), Landscaped(*this)));
  if (Combo1->currentText().contains(u'横')) figure += u'-';
  StartCompanion(*this, Companion::Sumiko, {QStringLiteral("tovari"), figure});
}

void Form1::LoadStampPicture() {
  const auto picture = StampImage::Load(DataFolder + QStringLiteral("/pkapp5m.sys"));
  if (picture) PlaceStampPicture(*picture);
}

// The picture at its natural size on paper, scaled as the paper is, with its corner where the
// writing direction and the paper put it; a picture already shown is replaced.
void Form1::PlaceStampPicture(const StampImage& picture) {
  const QSizeF natural = picture.NaturalSizeMm(PixelsPerMm());
  StampPicture = picture;
  Image1Place = StampPicturePlace(Combo1->currentIndex() == Combo1Vertical, Landscaped(*this),
                                  LeadingNumberOf(LabelSize[0]->text()),
                                  LeadingNumberOf(LabelSize[1]->text()), PreviewScale,
                                  natural.width() * PreviewScale, natural.height() * PreviewScale);
  Image1->setPixmap(picture.ScreenPixmap(QSize(Mm(Image1Place.width), Mm(Image1Place.height)) *
                                         devicePixelRatio()));
  Image1Tag.clear();
  ShowImage1();
}

// The picture's place counts from the frame's inner corner, where the paper's image lies.
void Form1::ShowImage1() {
  const QPoint inner = Picture2->contentsRect().topLeft();
  Image1->setGeometry(inner.x() + Mm(Image1Place.x), inner.y() + Mm(Image1Place.y),
                      Mm(Image1Place.width), Mm(Image1Place.height));
  Image1->show();
  Image1->raise();
}

// The press point is kept in whole twips inside the picture; each move shifts the picture by the
// pointer's movement since, so the grabbed point stays under the pointer. There are no bounds.
void Form1::Image1MouseDown(QPointF position) {
  const double twips_per_pixel = 1440.0 / logicalDpiX();
  StampDragX = static_cast<std::int16_t>(std::lround(position.x() * twips_per_pixel));
  StampDragY = static_cast<std::int16_t>(std::lround(position.y() * twips_per_pixel));
  Image1Tag = QStringLiteral("Drag");
}

void Form1::Image1MouseMove(QPointF position) {
  if (Image1Tag.isEmpty()) return;
  const double twips_per_pixel = 1440.0 / logicalDpiX();
  Image1Place.y += (position.y() * twips_per_pixel - StampDragY) * kMmPerTwip;
  Image1Place.x += (position.x() * twips_per_pixel - StampDragX) * kMmPerTwip;
  ShowImage1();
}

void Form1::Image1MouseUp() {
  Image1Tag.clear();
}

void Form1::LabelStmCoClick() {
  SetStampColour(StampColour() == 0 ? 255 : 0);
  RefreshPreview();
}

}  // namespace pk
