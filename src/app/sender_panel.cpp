#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "app/form1.h"
#include "app/selecting_line_edit.h"
#include "tools/saved_senders.h"

namespace pk {

// The saved senders' panel: the folder it shows, its files, the name field and two buttons.
void Form1::BuildSenderPanel() {
  const auto place = [this](QWidget* widget, double x, double y, double w, double h) {
    widget->setGeometry(Mm(x), Mm(y), Mm(w), Mm(h));
  };
  LabelS = new QLabel(PictureS);
  place(LabelS, 3, 7.6, 74.7, 5);
  FileS = new QListWidget(PictureS);
  place(FileS, 3, 13.2, 74.7, 66);
  place(new QLabel(QStringLiteral("ファイル名"), PictureS), 3, 81, 30, 5);
  TextS = new SelectingLineEdit(PictureS);
  place(TextS, 3, 86.5, 74.7, 6.4);
  for (int k = 0; k < 2; ++k) {
    CommandSC[k] = new QToolButton(PictureS);
    place(CommandSC[k], 3 + 38.7 * k, 95.5, 36, 8);
  }
  CommandSC[0]->setText(QStringLiteral("保存"));
  CommandSC[1]->setText(QStringLiteral("削除"));

  savedSenders_ =
      std::make_unique<SavedSenders>(services_.messages, session_,
                                     SenderPanel{CheckS[1], Text2[5], LabelVVer[4], CommandS,
                                                 PictureS, LabelS, FileS, TextS, CommandSC},
                                     Companions(), [this] { ShowSession(); });
}

}  // namespace pk
