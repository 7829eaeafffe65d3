/*
 * Builds the main window's controls, placing each on Client in millimetres converted by Mm.
 * BuildControls sets the window frame, calls BuildClient, then builds the dark version bar and its
 * toolbar picture buttons. It then calls BuildTopBand, BuildAddresseeFields and BuildSenderFields,
 * followed by the preview picture and the hidden value holders, and ends with BuildPanels and
 * PaintWindowColours. Title bars go into LabelVVer and picture buttons into CommandOption, each at
 * its own index. FitTopBand works on the band's controls and captions, so it can only run after
 * BuildTopBand.
 */
#include <QAbstractItemView>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <initializer_list>

#include "app/adjustment_cell.h"
#include "app/form1.h"
#include "app/form_renmei.h"
#include "app/pictures.h"
#include "app/selecting_line_edit.h"
#include "core/card/paper_catalogue.h"
#include "model/qt_text.h"

namespace pk {
namespace {

// The one dark colour shared by the version bar and every panel's title bar.
const QColor kTitleBar(0x30, 0x30, 0x40);

// Sets the background and text colours in the widget's palette; auto-fill is needed, or a plain
// QWidget or QLabel never paints its Window colour.
void Paint(QWidget* widget, const QColor& background, const QColor& foreground = Qt::black) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, foreground);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

void Form1::BuildControls() {
  setWindowTitle(kCaption);
  // A fixed border with no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Must come first: every control below is made a child of Client.
  BuildClient();

  // Every place goes through Mm, so the whole layout follows one scale; returning the widget lets
  // a call be chained.
  const auto place = [this](QWidget* widget, double x, double y, double w, double h) {
    widget->setGeometry(Mm(x), Mm(y), Mm(w), Mm(h));
    return widget;
  };

  // The dark version bar carrying the picture buttons of the toolbar.
  LabelVVer[0] = new QLabel(Client);
  Paint(LabelVVer[0], kTitleBar, Qt::white);
  // The version stands in the strip above the picture buttons.
  LabelVVer[0]->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QFont version = LabelVVer[0]->font();
  version.setPointSize(7);
  LabelVVer[0]->setFont(version);
  // As wide as the top band, which starts right under it at 16.9 mm.
  place(LabelVVer[0], 0, 0, 264, 16.9);
  // Picture index, left edge in mm and tooltip; the picture index is also the button's slot in
  // CommandOption.
  const struct {
    int index;
    double x;
    const char* tooltip;
  } toolbar[] = {
      {4, 0, "印刷"},
      {3, 80.4, "あて先の保存、呼び出し"},
      {7, 105.8, "スタンプ文字画像の作成・配置"},
      {2, 222.3, "Pelkora♪ホームページへアクセスします"},
      {1, 235.0, "説明書"},
      {0, 247.7, "設定"},
  };
  for (const auto& button : toolbar) {
    auto* command = MakePictureButton(Client, button.index, QString::fromUtf8(button.tooltip));
    // Only the print button (index 4) is double width, 25.4 mm against 12.7 mm; all stand 4.2 mm
    // down inside the 16.9 mm bar.
    place(command, button.x, 4.2, button.index == 4 ? 25.4 : 12.7, 12.7);
    // Slots 0 to 4 and 7 are filled here, and the others by BuildAddresseeFields and BuildPanels.
    CommandOption[button.index] = command;
  }

  BuildTopBand();
  BuildAddresseeFields();
  BuildSenderFields();

  Picture2 = new QLabel(Client);
  Paint(Picture2, Qt::white);
  Picture2->setFrameShape(QFrame::Box);
  Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The pictures are children of Picture2, so they move and clip with the framed preview.
  ImageNenga = new QLabel(Picture2);
  ImageNenga->setScaledContents(true);
  ImageNenga->hide();
  ShapeKitte = new QLabel(Picture2);
  ShapeKitte->setScaledContents(true);
  // The stamp frame shows from the start, while ImageNenga and Image1 stay hidden until shown
  // elsewhere.
  ShapeKitte->setPixmap(StampFramePicture());
  Image1 = new QLabel(Picture2);
  Image1->hide();
  LabelYoko = new QLabel(QStringLiteral("※給紙方向（縦長で給紙して下さい）"), Client);
  LabelYoko->setObjectName(kWarning);
  LabelYoko->adjustSize();
  LabelYoko->hide();

  // Values the window holds without showing them.
  for (auto& label : LabelSize) {
    label = new QLabel(Client);
    label->hide();
  }
  for (auto& value : TextIchi) {
    // Each starts at "0", so it reads as a number before anything sets it.
    value = new QLineEdit(QStringLiteral("0"), Client);
    value->hide();
  }
  LabelSEND = new QLabel(Client);
  LabelSEND->hide();

  // The panels are made after the fields, so as later children of Client they are drawn above them
  // when shown.
  BuildPanels();
  // Runs last, once every control exists.
  PaintWindowColours();
}

void Form1::BuildTopBand() {
  Picture1 = new QWidget(Client);
  Picture1->setAutoFillBackground(true);
  // Starts right under the 16.9 mm version bar; being 15.1 mm tall, it ends at 32 mm.
  Picture1->setGeometry(0, Mm(16.9), Mm(264), Mm(15.1));
  // Each caption stands over its control and names it.
  const auto caption = [this](const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(text), Picture1);
    label->setBuddy(buddy);
    // The caption takes its control's x at this moment, so each control is placed before it gets
    // its caption.
    label->move(buddy->x(), Mm(0.8));
    label->adjustSize();
  };
  const auto place = [this](QWidget* widget, double x, double w) {
    // All band controls share one row, 6.3 mm down and 7.4 mm tall, under captions at 0.8 mm.
    widget->setGeometry(Mm(x), Mm(6.3), Mm(w), Mm(7.4));
  };

  Combo1 = new QComboBox(Picture1);
  Combo1->addItems({QStringLiteral("縦書き"), QStringLiteral("横書き")});
  place(Combo1, 2.1, 16.2);
  caption("書式", Combo1);

  ComboP = new QComboBox(Picture1);
  // A fixed-pitch face keeps the sizes of the rows in one column; at 8 points the name and the
  // size of every row show whole in the closed list.
  ComboP->setFont(QFont(QStringLiteral("IPAGothic"), 8));
  place(ComboP, 19.1, 42.6);
  // The open list is at least as wide as 33 zeros in that face, so a whole row shows there even
  // though the closed box is only 42.6 mm.
  ComboP->view()->setMinimumWidth(ComboP->fontMetrics().horizontalAdvance(QString(33, u'0')));
  caption("用紙", ComboP);

  ComboFont = new QComboBox(Picture1);
  place(ComboFont, 63.5, 34.1);
  caption("書体", ComboFont);

  const char* steps[] = {"小", "中", "大"};
  for (int k = 0; k < 3; ++k) {
    Option1[k] = new QRadioButton(QString::fromUtf8(steps[k]), Picture1);
    // The buttons sit 10.6 mm apart: 99.5, 110.1 and 120.7 mm.
    place(Option1[k], 99.5 + 10.6 * k, 10.6);
  }
  // A single caption serves all three buttons, with the first one as its buddy.
  caption("印字フォントサイズ", Option1[0]);

  // Kept and stored, never shown: the stamp switch, its text and its colour.
  CheckS[2] = new QCheckBox(QStringLiteral("スタンプ"), Picture1);
  ComboStm = new QComboBox(Picture1);
  ComboStm->setEditable(true);
  LabelStmCo = new QLabel(Picture1);
  Paint(LabelStmCo, Qt::black);
  // The casts give the initializer list a single element type.
  for (QWidget* hidden : {static_cast<QWidget*>(CheckS[2]), static_cast<QWidget*>(ComboStm),
                          static_cast<QWidget*>(LabelStmCo)})
    hidden->hide();
}

// The band's controls keep their places unless one needs more room than its place gives, a list
// for its entries and its arrow, a size button for its mark and its caption: it widens, and
// everything right of it moves along with the captions. The paper list shows only the name and
// the size of each row and keeps its width.
void Form1::FitTopBand() {
  // The total widening so far; each control first moves right by it, then adds its own growth.
  int shift = 0;
  for (QWidget* control : std::initializer_list<QWidget*>{Combo1, ComboP, ComboFont, Option1[0],
                                                          Option1[1], Option1[2]}) {
    // The paper list keeps its width. Every other control takes its size hint when that is wider,
    // e.g. a Combo1 short by 10 px grows 10 px and pushes each later control 10 px right.
    const int needed = control == ComboP ? control->width()
                                         : std::max(control->width(), control->sizeHint().width());
    control->move(control->x() + shift, control->y());
    shift += needed - control->width();
    control->resize(needed, control->height());
  }
  // Captions are found by having a buddy and are re-aligned only after every control has moved.
  for (QLabel* caption : Picture1->findChildren<QLabel*>())
    if (caption->buddy() != nullptr) caption->move(caption->buddy()->x(), caption->y());
}

void Form1::BuildAddresseeFields() {
  const auto place = [this](QWidget* widget, double x, double y, double w, double h) {
    widget->setGeometry(Mm(x), Mm(y), Mm(w), Mm(h));
  };
  const auto caption = [this, &place](const char* text, double x, double y) {
    auto* label = new QLabel(QString::fromUtf8(text), Client);
    place(label, x, y, 12, 5.6);
  };

  CheckS[0] = new QCheckBox(QStringLiteral("■宛　先"), Client);
  // The addressee and sender switches both start checked.
  CheckS[0]->setChecked(true);
  place(CheckS[0], 177.8, 35.2, 40, 4.8);
  // Grows to the size hint when the text needs more than 40 mm, and never shrinks.
  CheckS[0]->resize(CheckS[0]->size().expandedTo(CheckS[0]->sizeHint()));

  // All six are made first. Index 0 is the short field at the top, 1 to 3 are the address rows,
  // and 4 and 5 are the two names.
  for (auto& field : Text1) field = new SelectingLineEdit(Client);
  place(Text1[0], 177.8, 40.2, 29.9, 5.6);
  auto* postal = MakePictureButton(Client, 5, QStringLiteral("♪Kazeyomi"));
  place(postal, 160.9, 40.2, 12.7, 5.6);
  CommandOption[5] = postal;

  caption("住所", 166.0, 46.6);
  const double address_rows[] = {46.6, 52.9, 59.3};
  // k runs 1 to 3 against a 0-based row table, hence k - 1.
  for (int k = 1; k <= 3; ++k) place(Text1[k], 177.8, address_rows[k - 1], 59.5, 5.6);

  caption("名前", 166.0, 65.6);
  const double name_rows[] = {65.6, 74.1};
  QFont names = font();
  names.setPointSize(12);
  for (int k = 0; k < 2; ++k) {
    // Each number caption sits 1.5 mm below its field's top.
    caption(k == 0 ? "(1)" : "(2)", 173.0, name_rows[k] + 1.5);
    Text1[4 + k]->setFont(names);
    place(Text1[4 + k], 179.2, name_rows[k], 57.4, 7.6);
    // Each name has its own editable honorific list with the same choices as the joint-name
    // dialog.
    ComboKeisyou[k] = new QComboBox(Client);
    ComboKeisyou[k]->setEditable(true);
    ComboKeisyou[k]->addItems(HonorificChoices());
    // Set 0.6 mm lower so the 6.4 mm box centres on the 7.6 mm name field.
    place(ComboKeisyou[k], 237.1, name_rows[k] + 0.6, 24.5, 6.4);
  }
}

void Form1::BuildSenderFields() {
  const auto place = [this](QWidget* widget, double x, double y, double w, double h) {
    widget->setGeometry(Mm(x), Mm(y), Mm(w), Mm(h));
  };
  CheckS[1] = new QCheckBox(Client);
  CheckS[1]->setChecked(true);
  place(CheckS[1], 182.0, 83.9, 60, 4.8);

  auto* postal_mark = new QLabel(QStringLiteral("(〒)"), Client);
  place(postal_mark, 172.0, 88.9, 10, 5.6);
  // Rows 3 and 4 hold 12-point names and are 7.6 mm tall, hence the wider steps after them: 108.0,
  // 116.4, 124.9.
  const double rows[] = {88.9, 95.3, 101.6, 108.0, 116.4, 124.9};
  QFont names = font();
  names.setPointSize(12);
  for (int k = 0; k < 6; ++k) {
    Text2[k] = new SelectingLineEdit(Client);
    const bool name = k == 3 || k == 4;
    if (name) Text2[k]->setFont(names);
    place(Text2[k], 182.0, rows[k], 55.3, name ? 7.6 : 5.6);
  }
  for (int k = 0; k < 2; ++k) {
    CommandS[k] = MakeSmallPictureButton(Client, k);
    // CommandS[1] stands above CommandS[0]: 88.9 mm against 93.1 mm.
    place(CommandS[k], 239.2, k == 1 ? 88.9 : 93.1, 4.2, 4.2);
  }
}

void Form1::BuildPanels() {
  // Every panel gets only a size and starts hidden; its position is set elsewhere.
  const auto panel = [this](double w, double h) {
    auto* widget = new QWidget(Client);
    widget->setAutoFillBackground(true);
    widget->resize(Mm(w), Mm(h));
    widget->hide();
    return widget;
  };
  // Title bars share LabelVVer with the version bar at 0: 1 settings, 2 batch, 3 adjustment, 4
  // saved senders.
  const auto title = [this](int index, QWidget* parent, const QString& text, double width) {
    LabelVVer[index] = new QLabel(text, parent);
    Paint(LabelVVer[index], kTitleBar, Qt::white);
    LabelVVer[index]->setGeometry(0, 0, Mm(width), Mm(6.4));
  };
  const auto close_button = [this](int index, QWidget* parent, double width) {
    auto* button = MakePictureButton(parent, index, QStringLiteral("閉じる"));
    // A 6.4 mm square in the title bar's right corner.
    button->setGeometry(Mm(width - 6.4), 0, Mm(6.4), Mm(6.4));
    CommandOption[index] = button;
  };

  // Settings.
  PictureOption = panel(80.7, kSettingsPanelHeight);
  PictureOption->setObjectName(QStringLiteral("PictureOption"));
  title(1, PictureOption, QStringLiteral("　設定"), 80.7);
  close_button(6, PictureOption, 80.7);
  CheckAutoKanjiCancel =
      new QCheckBox(QStringLiteral("縦書き時に自動漢数字変換をしない"), PictureOption);
  CheckAutoKanjiCancel->setGeometry(Mm(3), Mm(10), Mm(76), Mm(6));
  CheckYuunoPos = new QCheckBox(
      QStringLiteral("(隠しコマンド)はがき、長形で横書き時に郵便番号を住所の上へ印刷"),
      PictureOption);
  CheckYuunoPos->setGeometry(Mm(3), Mm(18), Mm(76), Mm(10));
  CheckYuunoPos->setStyleSheet(QStringLiteral("QCheckBox { font-size: 8pt; }"));
  // Made and placed like the other switches, but kept hidden.
  CheckYuunoPos->hide();
  CheckBarcode = new QCheckBox(QStringLiteral("カスタマバーコードを印刷"), PictureOption);
  CheckBarcode->setGeometry(Mm(3), Mm(28), Mm(76), Mm(6));
  CommandAdjust = new QToolButton(PictureOption);
  CommandAdjust->setText(QStringLiteral("各用紙の印刷位置調節"));
  CommandAdjust->setGeometry(Mm(3), Mm(36), Mm(74.7), Mm(8));

  // Per-paper position adjustment.
  PictureAdjust = panel(106.1, 126);
  title(3, PictureAdjust, QStringLiteral("　各用紙の印刷位置調節の設定"), 106.1);
  close_button(9, PictureAdjust, 106.1);
  auto* note = new QLabel(QStringLiteral("※単位はmmで指定します。(-)～(+)mm"), PictureAdjust);
  note->setObjectName(kWarning);
  note->setGeometry(Mm(3), Mm(7.6), Mm(100), Mm(5));
  // Each column as wide as its longest header, "差出人（縦方向）", in a slightly smaller type;
  // the paper names need no more than 25 mm.
  constexpr double kColumnX = 29;
  constexpr double kColumnWidth = 25.5;
  const char* headers[] = {"全体（縦方向）", "全体（横方向）", "差出人（縦方向）"};
  QFont header_font = font();
  // Eight ninths of the window's own size.
  header_font.setPointSizeF(header_font.pointSizeF() * 8 / 9);
  for (int c = 0; c < 3; ++c) {
    auto* header = new QLabel(QString::fromUtf8(headers[c]), PictureAdjust);
    header->setObjectName(QStringLiteral("AdjustmentHeader"));
    header->setFont(header_font);
    header->setAlignment(Qt::AlignCenter);
    // Headers start at 29, 54.5 and 80 mm.
    header->setGeometry(Mm(kColumnX + kColumnWidth * c), Mm(13), Mm(kColumnWidth), Mm(5));
  }
  LabelAdjust = new QLabel(QStringLiteral("*"), PictureAdjust);
  // Only sized here; it is positioned elsewhere.
  LabelAdjust->resize(Mm(3), Mm(5.6));
  for (int i = 0; i < kPaperCount; ++i) {
    // Rows are 6.2 mm apart from 18.5 mm, so row 0 sits at 18.5 mm and row 1 at 24.7 mm.
    const double y = 18.5 + 6.2 * i;
    LabelPName[i] = new QLabel(PictureAdjust);
    LabelPName[i]->setGeometry(Mm(4), Mm(y), Mm(kColumnX - 4), Mm(5.6));
    // One loop fills TextPt, TextPy and TextPs through these pointers; each holds 15 cells, so
    // kPaperCount must not exceed 15.
    std::array<QLineEdit*, 15>* columns[] = {&TextPt, &TextPy, &TextPs};
    for (int c = 0; c < 3; ++c) {
      auto* cell = new AdjustmentCell(QStringLiteral("0"), PictureAdjust);
      // The 15 mm cell is centred in its 25.5 mm column, 5.25 mm in, so column 0's cell starts at
      // 34.25 mm.
      cell->setGeometry(Mm(kColumnX + kColumnWidth * c + (kColumnWidth - 15) / 2), Mm(y), Mm(15),
                        Mm(5.6));
      (*columns[c])[i] = cell;
    }
  }

  CommandCalibrate = new QToolButton(PictureAdjust);
  CommandCalibrate->setText(QStringLiteral("位置調節用の試し印刷"));
  CommandCalibrate->setGeometry(Mm(29), Mm(115), Mm(76.5), Mm(8));

  // Saved senders, batch and message panels.
  PictureS = panel(80.7, 110.3);
  title(4, PictureS, QStringLiteral("　差出人の保存・呼び出し"), 80.7);
  close_button(10, PictureS, 80.7);
  // As wide as the window, with a title bar that has no text.
  PictureCom = panel(264, 178);
  title(2, PictureCom, QString(), 264);
  // Needs PictureCom to exist, so it comes after the panel is made.
  BuildBatchPanel();
  PictureMSG = panel(84.9, 19.3);
  auto* message = new QLabel(
      QStringLiteral("※角型２号封筒はサイズが大きいため、口を折ってプリンタにセットして下さい"),
      PictureMSG);
  message->setWordWrap(true);
  message->setObjectName(kWarning);
  message->setGeometry(Mm(2), Mm(2), Mm(74), Mm(15));
  CommandMSG = new QToolButton(PictureMSG);
  CommandMSG->setText(QStringLiteral("×"));
  CommandMSG->setGeometry(Mm(78.5), Mm(1), Mm(5.4), Mm(5.4));
}

}  // namespace pk
