#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "app/field_text.h"
#include "app/form1.h"

namespace pk {
namespace {

// A hover mask: light yellow laid over a button in mask-pen mode, so that every pixel under it
// keeps only what it shares with the yellow. The caption stays readable, tinted, where a
// translucent cover would wash it out.
class HoverMask : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.fillRect(rect(), QColor(0xFF, 0xFF, 0x80));
  }
};

}  // namespace

void Form1::BuildWindowBehaviour() {
  const std::pair<int, QWidget*> containers[] = {
      {0, Client},   {1, PictureOption}, {2, PictureCom},  {3, PictureAdjust},
      {4, PictureS}, {30, CommandS[0]},  {31, CommandS[1]}};
  for (const auto& [index, container] : containers) {
    auto* mask = new HoverMask(container);
    mask->setAttribute(Qt::WA_TransparentForMouseEvents);
    mask->hide();
    ShapeCMask[index] = mask;
  }
  for (auto& [index, button] : CommandOption) button->installEventFilter(this);
  for (QToolButton* button : CommandS) button->installEventFilter(this);
  for (QWidget* area : {static_cast<QWidget*>(this), Client, Picture1,
                        static_cast<QWidget*>(Picture2), PictureOption, PictureCom}) {
    area->setMouseTracking(true);
    area->installEventFilter(this);
  }
  for (QLabel* bar : LabelVVer) {
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
  }
  for (QLineEdit* field : Text1) field->installEventFilter(this);
  for (QLineEdit* field : Text2) field->installEventFilter(this);
  // The list itself has the focus and passes keys on to its line edit, so Enter is caught here.
  for (QComboBox* honorific : ComboKeisyou) {
    honorific->setInsertPolicy(QComboBox::NoInsert);
    honorific->installEventFilter(this);
  }

  // Tab follows the eye through the addressee and the sender: the postal-code button before the
  // field right of it, each honorific right after its name, the joint names after name 2's, the
  // small buttons top to bottom.
  QWidget* const order[] = {CheckS[0], CommandOption[5], Text1[0],      Text1[1],
                            Text1[2],  Text1[3],         Text1[4],      ComboKeisyou[0],
                            Text1[5],  ComboKeisyou[1],  CommandRenmei, CheckS[1],
                            Text2[0],  Text2[1],         Text2[2],      Text2[3],
                            Text2[4],  Text2[5],         CommandS[1],   CommandS[0]};
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

void Form1::ShowHoverMask(int k) {
  HoverIndex = 0;
  if (k == 6) HoverIndex = 1;
  if (k == 9) HoverIndex = 3;
  if (k == 10) HoverIndex = 4;
  if (k == 8 || k == 30 || k == 31 || k == 32) HoverIndex = 2;
  QWidget* mask = ShapeCMask[HoverIndex];
  mask->setGeometry(CommandOption[k]->geometry());
  mask->raise();
  mask->show();
}

void Form1::ShowSmallButtonMask(int k) {
  HideHoverMask();
  HoverIndex = static_cast<std::int16_t>(30 + k);
  QWidget* mask = ShapeCMask[HoverIndex];
  mask->setGeometry(CommandS[k]->rect());
  mask->show();
}

void Form1::HideHoverMask() {
  if (const auto mask = ShapeCMask.find(HoverIndex); mask != ShapeCMask.end()) mask->second->hide();
}

// Enter moves through the address fields in reading order.
QWidget* Form1::NextByEnter(QObject* from) const {
  for (int k = 0; k < 6; ++k) {
    if (from == Text1[k]) {
      if (k <= 3) return Text1[k + 1];
      return ComboKeisyou[k - 4];
    }
    if (from == Text2[k]) return k < 5 ? static_cast<QWidget*>(Text2[k + 1]) : Text1[0];
  }
  if (from == ComboKeisyou[0]) return Text1[5];
  if (from == ComboKeisyou[1]) return Combo1;
  return nullptr;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      for (auto& [index, button] : CommandOption)
        if (watched == button) ShowHoverMask(index);
      for (int k = 0; k < 2; ++k)
        if (watched == CommandS[k]) ShowSmallButtonMask(k);
      break;
    case QEvent::MouseMove:
      if (!qobject_cast<QToolButton*>(watched)) HideHoverMask();
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QWidget* next = NextByEnter(watched)) {
          next->setFocus(Qt::TabFocusReason);
          return true;
        }
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pk
