#include <QApplication>
#include <QComboBox>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "app/form1.h"

namespace pk {
namespace {

// The frame the desktop has put round a window, none before it is framed.
QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

void Form1::BuildClient() {
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  Client = new QWidget;
  Client->setFixedSize(Mm(264), Mm(178));
  scroller_->setWidget(Client);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller_);
  setFixedSize(Client->size());
  // Whatever takes the focus, by Tab, by Enter or by the mouse, is scrolled into view whole, an
  // editable list with its arrow, not only the text cursor.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr || !Client->isAncestorOf(now)) return;
    if (qobject_cast<QComboBox*>(now->parentWidget())) now = now->parentWidget();
    const QRect place(now->mapTo(Client, QPoint(0, 0)), now->size());
    const int margin = Mm(2);
    scroller_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + margin,
                             place.height() / 2 + margin);
  });
}

void Form1::FitToScreen() {
  // The stamp picture's place on the preview counts in this screen's pixels.
  session_.SetScreenPixelsPerMm(PixelsPerMm());
  QMargins frame = FrameOf(*this);
  // Until the desktop frames the window, room is kept for a title bar.
  if (frame.isNull()) frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight));
  fittedFrame_ = frame;
  const QSize room = screen()->availableGeometry().size().shrunkBy(frame);
  // A scroll bar along one side takes its breadth from the other.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize inner = Client->size();
  bool across = inner.height() > room.height();
  const bool along = inner.width() + (across ? bar : 0) > room.width();
  across = across || inner.height() + (along ? bar : 0) > room.height();
  setFixedSize(QSize(inner.width() + (across ? bar : 0), inner.height() + (along ? bar : 0))
                   .boundedTo(room));
}

void Form1::PlaceOnScreen() {
  const QRect area = screen()->availableGeometry();
  const QSize outer = size().grownBy(fittedFrame_);
  // Where the frame cannot fit whole, its top left corner stays in view: the title bar and the
  // print button.
  const QPoint place(std::max(area.left(), std::min(x(), area.right() + 1 - outer.width())),
                     std::max(area.top(), std::min(y(), area.bottom() + 1 - outer.height())));
  if (place != pos()) move(place);
}

void Form1::setVisible(bool visible) {
  // A window is placed before it is first shown: the desktop then puts the frame, not the inner
  // area, where it is asked to.
  if (visible && !testAttribute(Qt::WA_WState_Created)) {
    FitToScreen();
    PlaceOnScreen();
  }
  QWidget::setVisible(visible);
}

void Form1::FitToFrame() {
  const QMargins frame = FrameOf(*this);
  if (frame.isNull() || frame == fittedFrame_) return;
  FitToScreen();
  PlaceOnScreen();
}

void Form1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitToFrame();
}

}  // namespace pk
