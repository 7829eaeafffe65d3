#include "tools/stamp_picture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "core/card/paper_catalogue.h"
#include "core/card/stamp_picture.h"
#include "core/card/stamp_tool_settings.h"
#include "core/card/window_state.h"
#include "core/text/line_file.h"
#include "core/text/number_text.h"
#include "model/card_session.h"
#include "model/file_messages.h"
#include "platform/stamp_image.h"
#include "platform/widgets/screen_mm.h"

namespace pk {
namespace {

constexpr double kMmPerTwip = 176.389 / 10000;

}  // namespace

StampPictureTool::StampPictureTool(QWidget& window, MessageBox& messages, CardSession& session,
                                   const StampWidgets& widgets, CompanionCalls companions,
                                   std::function<void()> swatchClicked)
    : window_(window),
      messages_(messages),
      session_(session),
      widgets_(widgets),
      companions_(std::move(companions)),
      swatchClicked_(std::move(swatchClicked)) {
  widgets_.Image1->installEventFilter(this);
  widgets_.LabelStmCo->installEventFilter(this);
  widgets_.Image1->setScaledContents(true);
}

// Presses, moves and releases over the stamp picture drag it; a click on the colour swatch
// toggles the colour.
bool StampPictureTool::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse events concern the filter; the others include those the labels send while the
  // window is being destroyed, when the window must not be touched any more.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const QPointF position = static_cast<QMouseEvent*>(event)->position();
  if (watched == widgets_.LabelStmCo) {
    if (type == QEvent::MouseButtonRelease) swatchClicked_();
    return false;
  }
  if (type == QEvent::MouseButtonPress)
    Image1MouseDown(position);
  else if (type == QEvent::MouseMove)
    Image1MouseMove(position);
  else
    Image1MouseUp();
  return true;
}

int StampPictureTool::Mm(double millimetres) const {
  return qRound(millimetres * ScreenPixelsPerMm(window_));
}

void StampPictureTool::MakeStampPicture() {
  if (!widgets_.Image1->isHidden()) {
    widgets_.Image1->hide();
    session_.TakeOffStampPicture();
    return;
  }
  if (!companions_.installed(Companion::Sumiko)) return;
  const QString settings = session_.DataFolder + QStringLiteral("/tovaristmp");
  // The tool's own settings are never touched once they exist.
  if (!QFileInfo::exists(settings) &&
      !WriteLines(settings.toStdString(), StampToolSettingsLines())) {
    ReportWriteFailure(messages_, settings);
    return;
  }
  const WindowState& state = session_.State();
  QString figure = QString::number(StampSizeFigure(state.W, state.H, Landscape(state.paper)));
  if (!state.Vertical()) figure += u'-';
  companions_.start(Companion::Sumiko, {QStringLiteral("tovari"), figure});
}

void StampPictureTool::LoadStampPicture() {
  const auto picture = StampImage::Load(session_.DataFolder + QStringLiteral("/pkapp5m.sys"));
  if (picture) PlaceStampPicture(*picture);
}

void StampPictureTool::PlaceStampPicture(const StampImage& picture) {
  session_.PlaceStampPicture(picture);
  const MmRect& place = session_.StampPlace();
  widgets_.Image1->setPixmap(
      picture.ScreenPixmap(QSize(Mm(place.width), Mm(place.height)) * window_.devicePixelRatio()));
  Image1Tag.clear();
  ShowImage1();
}

// The picture's place counts from the frame's inner corner, where the paper's image lies.
void StampPictureTool::ShowImage1() {
  const MmRect& place = session_.StampPlace();
  const QPoint inner = widgets_.Picture2->contentsRect().topLeft();
  widgets_.Image1->setGeometry(inner.x() + Mm(place.x), inner.y() + Mm(place.y), Mm(place.width),
                               Mm(place.height));
  widgets_.Image1->show();
  widgets_.Image1->raise();
}

// The press point is kept in whole twips inside the picture; each move shifts the picture by the
// pointer's movement since, so the grabbed point stays under the pointer. There are no bounds.
void StampPictureTool::Image1MouseDown(QPointF position) {
  const double twips_per_pixel = 1440.0 / window_.logicalDpiX();
  StampDragX = static_cast<std::int16_t>(std::lround(position.x() * twips_per_pixel));
  StampDragY = static_cast<std::int16_t>(std::lround(position.y() * twips_per_pixel));
  Image1Tag = QStringLiteral("Drag");
}

void StampPictureTool::Image1MouseMove(QPointF position) {
  if (Image1Tag.isEmpty()) return;
  const double twips_per_pixel = 1440.0 / window_.logicalDpiX();
  MmRect place = session_.StampPlace();
  place.y += (position.y() * twips_per_pixel - StampDragY) * kMmPerTwip;
  place.x += (position.x() * twips_per_pixel - StampDragX) * kMmPerTwip;
  session_.MoveStampPicture(place);
  ShowImage1();
}

void StampPictureTool::Image1MouseUp() {
  Image1Tag.clear();
}

}  // namespace pk
