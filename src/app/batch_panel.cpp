#include <QPalette>

#include "app/form1.h"
#include "app/pictures.h"

namespace pk {

// The batch panel's contents: the record caption in its title bar, the stepping and batch print
// buttons, and the two hidden lists that give the records and their order.
void Form1::BuildBatchPanel() {
  LabelF15 = new QLabel(QStringLiteral("プレビュー"), LabelVVer[2]);
  LabelF15->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  LabelF15->setGeometry(Mm(3), 0, Mm(120), LabelVVer[2]->height());

  const struct {
    int index;
    double x;
    double y;
    double width;
    double height;
    const char* tooltip;
  } buttons[] = {
      {31, 180, 92, 24, 12.7, ""},
      {32, 206, 92, 24, 12.7, ""},
      {30, 180, 108, 78, 14, "連続印刷開始"},
      {8, 180, 126, 25.4, 12.7, "スタンプ文字画像の作成・配置"},
  };
  for (const auto& button : buttons) {
    auto* command = MakePictureButton(PictureCom, button.index, QString::fromUtf8(button.tooltip));
    command->setGeometry(Mm(button.x), Mm(button.y), Mm(button.width), Mm(button.height));
    CommandOption[button.index] = command;
  }
}

void Form1::EnterBatchMode() {
  PictureCom->show();
  PictureCom->raise();
  QPalette sender = CheckS[1]->palette();
  sender.setColor(QPalette::Window, PictureCom->palette().color(QPalette::Window));
  CheckS[1]->setPalette(sender);
  CheckS[1]->setAutoFillBackground(true);
  CommandOption[6]->hide();
  LabelVVer[1]->hide();
  PictureOption->resize(PictureOption->width(), Mm(46));
  PictureOption->show();
  // The panel leaves in view the paper choices, the preview, the sender switch and the settings.
  for (QWidget* shown :
       {Picture1, static_cast<QWidget*>(Picture2), static_cast<QWidget*>(LabelYoko),
        static_cast<QWidget*>(CheckS[1]), PictureOption})
    shown->raise();
}

// A single record handed to a window in batch mode: the window is as a window started alone.
void Form1::LeaveBatchMode() {
  PictureCom->hide();
  CheckS[1]->setAutoFillBackground(false);
  CheckS[1]->setPalette(QPalette());
  CommandOption[6]->show();
  LabelVVer[1]->show();
  PictureOption->resize(PictureOption->width(), Mm(kSettingsPanelHeight));
  PictureOption->hide();
}

}  // namespace pk
