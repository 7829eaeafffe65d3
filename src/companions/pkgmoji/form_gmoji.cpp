#include "form_gmoji.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "core/text/line_file.h"
#include "hand_over.h"
#include "layout/text_shaper.h"
#include "picture_file.h"
#include "platform/message_box.h"
#include "platform/typesetting/typeface.h"
#include "stamp_preview.h"

namespace pk {
namespace {

const QString kCaption = QStringLiteral("♪Sumiko[Pelkora♪アプリ]");

constexpr long kRed = 255;
constexpr long kBlack = 0;
constexpr long kBlue = 16711680;
constexpr int kSmallestPoints = 6;

// The frame list: its entries stand for a shape, or for no frame at all.
enum FrameEntry { FrameBox, FrameDoubleBox, FrameCircle, FrameNone };

// The largest size whose mark stays within the figure across its writing: the widest frames, a
// double box or a circle, take a little over two ems with the character's em.
int LargestPoints(int figure) {
  return std::max(kSmallestPoints,
                  static_cast<int>(std::floor(figure / 2.1 / kMillimetresPerPoint)));
}

}  // namespace

ToolCall ParseToolCall(const QStringList& arguments) {
  ToolCall call;
  if (arguments.size() > 1 && !arguments.at(1).isEmpty()) call.caller = arguments.at(1);
  if (arguments.size() > 2) {
    QString figure = arguments.at(2);
    call.horizontal = figure.endsWith(u'-');
    if (call.horizontal) figure.chop(1);
    bool ok = false;
    const int value = figure.toInt(&ok);
    if (ok && value > 0 && value <= 1000) call.figure = value;
  }
  return call;
}

QStringList StampPresets() {
  return {QStringLiteral("請求書在中"),   QStringLiteral("納品書在中"),
          QStringLiteral("見積書在中"),   QStringLiteral("計算書在中"),
          QStringLiteral("カタログ在中"), QStringLiteral("パンフレット在中"),
          QStringLiteral("重要書類在中"), QStringLiteral("親展"),
          QStringLiteral("重要"),         QStringLiteral("年賀"),
          QStringLiteral("速達")};
}

FormGmoji::FormGmoji(MessageBox& messages, QString dataFolder, const ToolCall& call,
                     const QStringList& faces, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      dataFolder_(std::move(dataFolder)),
      call_(call),
      faces_(faces) {
  setWindowTitle(kCaption);
  // A missing or damaged file gives the defaults for what it lacks.
  settings_ = StampToolSettingsFromLines(
      ReadBoundedLines((dataFolder_ + QStringLiteral("/tovaristmp")).toStdString(),
                       kStampToolSettingsBounds)
          .lines);
  settings_.caller = call_.caller.toStdU32String();
  BuildControls();
  ShowSettings();
  Refresh();
}

FormGmoji::~FormGmoji() = default;

bool FormGmoji::Vertical() const {
  return ComboDirection->currentIndex() == 0;
}

void FormGmoji::BuildControls() {
  ComboText = new QComboBox(this);
  ComboText->setEditable(true);
  ComboText->setInsertPolicy(QComboBox::NoInsert);
  ComboText->addItems(StampPresets());
  for (const Text& own : settings_.ownTexts)
    if (!own.empty() && ComboText->findText(QString::fromStdU32String(own)) < 0)
      ComboText->addItem(QString::fromStdU32String(own));
  ComboDirection = new QComboBox(this);
  ComboDirection->addItems({QStringLiteral("縦書き"), QStringLiteral("横書き")});
  ComboFace = new QComboBox(this);
  ComboFace->addItems(faces_);
  ComboColour = new QComboBox(this);
  ComboColour->addItems({QStringLiteral("赤"), QStringLiteral("黒"), QStringLiteral("青")});
  ComboFrame = new QComboBox(this);
  ComboFrame->addItems({QStringLiteral("四角"), QStringLiteral("二重四角"), QStringLiteral("丸"),
                        QStringLiteral("枠なし")});
  SpinSize = new QSpinBox(this);
  SpinSize->setRange(kSmallestPoints, LargestPoints(call_.figure));
  SpinSize->setSuffix(QStringLiteral(" pt"));
  CheckBold = new QCheckBox(QStringLiteral("太字"), this);
  LabelSize = new QLabel(this);
  Preview = new StampPreview(this);
  CommandOK = new QPushButton(QStringLiteral("OK"), this);
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(QStringLiteral("キャンセル"), this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("文字"), ComboText);
  form->addRow(QStringLiteral("書式"), ComboDirection);
  form->addRow(QStringLiteral("書体"), ComboFace);
  form->addRow(QStringLiteral("色"), ComboColour);
  form->addRow(QStringLiteral("枠"), ComboFrame);
  form->addRow(QStringLiteral("文字の大きさ"), SpinSize);
  form->addRow(QString(), CheckBold);
  form->addRow(QStringLiteral("仕上がり"), LabelSize);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  form->addRow(buttons);
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(form);
  whole->addWidget(Preview);

  const auto changed = [this] {
    if (!showing_) Refresh();
  };
  connect(ComboText, &QComboBox::editTextChanged, this, changed);
  for (QComboBox* list : {ComboDirection, ComboFace, ComboColour, ComboFrame})
    connect(list, &QComboBox::currentIndexChanged, this, changed);
  connect(SpinSize, &QSpinBox::valueChanged, this, changed);
  connect(CheckBold, &QCheckBox::toggled, this, changed);
  connect(CommandOK, &QPushButton::clicked, this, [this] { Ok(); });
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormGmoji::ShowSettings() {
  showing_ = true;
  const QString text = QString::fromStdU32String(settings_.text);
  if (const int preset = ComboText->findText(text); preset >= 0)
    ComboText->setCurrentIndex(preset);
  else
    ComboText->setEditText(text);
  ComboDirection->setCurrentIndex(call_.horizontal ? 1 : 0);
  face_ = StampFaceName(settings_.typeface, faces_);
  ComboFace->setCurrentIndex(ComboFace->findText(face_));
  const long colour = settings_.textColour;
  ComboColour->setCurrentIndex(colour == kRed     ? 0
                               : colour == kBlack ? 1
                               : colour == kBlue  ? 2
                                                  : -1);
  ComboFrame->setCurrentIndex(settings_.framed ? static_cast<int>(settings_.frameShape)
                                               : FrameNone);
  SpinSize->setValue(std::min(settings_.points, SpinSize->maximum()));
  CheckBold->setChecked(settings_.bold);
  showing_ = false;
}

// The controls into the settings; what the user left alone stays as the file had it, so a
// face not installed here keeps its name.
void FormGmoji::TakeControls() {
  settings_.text = StampTextLine(ComboText->currentText().toStdU32String());
  if (ComboFace->currentText() != face_) {
    face_ = ComboFace->currentText();
    settings_.typeface = face_.toStdU32String();
  }
  static const long colours[] = {kRed, kBlack, kBlue};
  if (ComboColour->currentIndex() >= 0) {
    settings_.textColour = colours[ComboColour->currentIndex()];
    settings_.frameColour = settings_.textColour;
  }
  settings_.framed = ComboFrame->currentIndex() != FrameNone;
  if (settings_.framed) settings_.frameShape = static_cast<StampFrame>(ComboFrame->currentIndex());
  settings_.points = SpinSize->value();
  settings_.bold = CheckBold->isChecked();
}

void FormGmoji::Refresh() {
  TakeControls();
  if (!typeface_ || openedFace_ != face_) {
    typeface_ = Typeface::Open(face_);
    openedFace_ = face_;
  }
  mark_ = typeface_ ? LayOutStampMark(settings_, Vertical(), *typeface_) : StampMark{};
  Preview->Show(mark_);
  LabelSize->setText(QStringLiteral("%1 × %2 mm")
                         .arg(mark_.size.width(), 0, 'f', 1)
                         .arg(mark_.size.height(), 0, 'f', 1));
}

void FormGmoji::Ok() {
  TakeControls();
  if (settings_.text.empty()) {
    messages_.Show({QStringLiteral("スタンプにする文字を入力して下さい"), kCaption,
                    MessageIcon::Exclamation, MessageButtons::Ok});
    ComboText->setFocus(Qt::OtherFocusReason);
    return;
  }
  Refresh();
  // A text of the user's own goes to the top of the remembered ones.
  if (!StampPresets().contains(QString::fromStdU32String(settings_.text))) {
    auto& own = settings_.ownTexts;
    auto found = std::find(own.begin(), own.end(), settings_.text);
    if (found == own.end()) found = own.end() - 1;
    std::rotate(own.begin(), found, found + 1);
    own.front() = settings_.text;
  }
  QDir().mkpath(dataFolder_);
  const HandOver result =
      HandOverPicture(dataFolder_, StampPictureFile(mark_, settings_.raster), settings_);
  if (!result.pictureWritten) {
    messages_.Show(
        {QStringLiteral("スタンプ画像を保存できませんでした。\r\n%1")
             .arg(QDir::toNativeSeparators(dataFolder_ + QStringLiteral("/pkapp5m.sys"))),
         kCaption, MessageIcon::Critical, MessageButtons::Ok});
    return;
  }
  if (!result.settingsWritten)
    messages_.Show({QStringLiteral("設定を保存できませんでした。\r\n%1")
                        .arg(QDir::toNativeSeparators(dataFolder_ + QStringLiteral("/tovaristmp"))),
                    kCaption, MessageIcon::Exclamation, MessageButtons::Ok});
  if (!result.delivered)
    messages_.Show({QStringLiteral("♪Tovari にスタンプ画像を渡せませんでした。\r\n"
                                   "画像は保存してあります。♪Tovari で Shift+F12 を押すと"
                                   "読み込まれます"),
                    kCaption, MessageIcon::Information, MessageButtons::Ok});
  accept();
}

}  // namespace pk
