#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <optional>

#include "app/control_values.h"
#include "app/form1.h"
#include "app/selecting_line_edit.h"
#include "core/file_bounds.h"
#include "core/line_file.h"
#include "core/safe_write.h"
#include "core/sender_file.h"
#include "link/companions.h"
#include "model/bounded_read.h"
#include "model/file_messages.h"
#include "platform/message_box.h"

namespace pk {
namespace {

QString SenderFolderOf(const Form1& form, int direction) {
  return form.AddressBookFolder + (direction == Form1::Combo1Vertical
                                       ? QStringLiteral("Add_Data/♪Tovari_差出人縦")
                                       : QStringLiteral("Add_Data/♪Tovari_差出人横"));
}

// The file a name saves to: a typed name turned by the naming rules, always inside the folder.
QString SavePath(const Form1& form, const QString& typed) {
  return form.SenderFolder() + u'/' + ToQString(SenderFileName(typed.toStdU32String()));
}

// The file a name opens or deletes: the name as it stands, as the list shows it; nothing for a
// name that would reach outside the folder.
std::optional<QString> ExistingPath(const Form1& form, const QString& name) {
  if (name.contains(u'/') || name.contains(QDir::separator()) || name == QStringLiteral(".") ||
      name == QStringLiteral(".."))
    return std::nullopt;
  const QString path = form.SenderFolder() + u'/' + name;
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return path;
}

// Every file of the folder, those whose names begin with "." included.
void ListSenderFiles(Form1& form) {
  form.FileS->clear();
  form.FileS->addItems(QDir(form.SenderFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name));
}

bool OpeningMode(const Form1& form) {
  return form.CommandSC[0]->text().contains(u'呼');
}

}  // namespace

QString Form1::SenderFolder() const {
  return SenderFolderOf(*this, Combo1->currentIndex());
}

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

  for (int k = 0; k < 2; ++k)
    connect(CommandS[k], &QToolButton::clicked, this, [this, k] { OpenSenderPanel(k); });
  connect(CommandSC[0], &QToolButton::clicked, this, [this] { SenderPanelAction(); });
  connect(TextS, &QLineEdit::returnPressed, this, [this] { SenderPanelAction(); });
  connect(CommandSC[1], &QToolButton::clicked, this, [this] { DeleteSenderFile(); });
  connect(FileS, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    TextS->setText(item->text());
    TextS->setFocus(Qt::OtherFocusReason);
  });
}

void Form1::OpenSenderPanel(int index) {
  const QString program = ProgramFolder + u'/' + CompanionExecutable(Companion::Kasane);
  if (!QFileInfo(SenderFolderOf(*this, Combo1Vertical)).isDir() ||
      !QFileInfo(SenderFolderOf(*this, Combo1Horizontal)).isDir() || !QFileInfo::exists(program)) {
    const MessageAnswer answer = services_.messages.Show(
        {QStringLiteral("この機能を使用するには ♪Kasane をインストールする必要があります\r\n"
                        "インストール後に一度起動して下さい\r\n\r\n"
                        "Pelkora♪ホームページへアクセスしますか？"),
         QStringLiteral("[Pelkora♪アプリ]"), MessageIcon::Information, MessageButtons::YesNo});
    if (answer == MessageAnswer::Yes) OpenHomePage(*this);
    return;
  }
  LabelVVer[4]->setText(QStringLiteral("　") + CheckS[1]->text().mid(1).remove(u' '));
  if (index == 1) {
    CommandSC[0]->setText(QStringLiteral("呼出"));
  } else {
    CommandSC[0]->setText(QStringLiteral("保存"));
    const QString name = Text2[3]->text().trimmed();
    TextS->setText(name.isEmpty() ? QStringLiteral("無題") : name);
  }
  ListSenderFiles(*this);
  LabelS->setText(QDir::toNativeSeparators(SenderFolder()));
  const QRect button = CommandS[0]->geometry();
  const QRect last_field = Text2[5]->geometry();
  PictureS->move(button.x() + button.width() - PictureS->width(),
                 last_field.y() + last_field.height() - PictureS->height());
  PictureS->show();
  PictureS->raise();
  TextS->setFocus(Qt::OtherFocusReason);
}

void Form1::SenderPanelAction() {
  if (TextS->text().isEmpty()) return;
  if (OpeningMode(*this))
    OpenSenderFile();
  else
    SaveSenderFile();
  PictureS->hide();
  ListSenderFiles(*this);
}

void Form1::SaveSenderFile() {
  TextS->setText(ToQString(SenderFileName(TextS->text().toStdU32String())));
  const QString path = SavePath(*this, TextS->text());
  if (!NameFitsFolder(path.toStdString())) {
    services_.messages.Show({QStringLiteral("ファイル名が長すぎます。\r\n短い名前にして下さい。"),
                             QStringLiteral("保存"), MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  if (QFileInfo::exists(path) &&
      services_.messages.Show(
          {TextS->text() + QStringLiteral(" は既に存在します。上書き保存しますか？"),
           QStringLiteral("保存"), MessageIcon::Exclamation, MessageButtons::YesNo}) !=
          MessageAnswer::Yes)
    return;
  SenderFields fields;
  for (size_t k = 0; k < fields.size(); ++k) fields[k] = Text2[k]->text().toStdU32String();
  if (!WriteLines(path.toStdString(), SenderFileLines(fields)))
    ReportWriteFailure(services_.messages, path);
}

void Form1::OpenSenderFile() {
  const auto path = ExistingPath(*this, TextS->text());
  if (!path) {
    services_.messages.Show({QStringLiteral("ファイルがありません"), QStringLiteral("開く"),
                             MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  const LineFile file = ReadWithinBounds(services_.messages, *path, kSavedSenderBounds);
  // A file set aside has been told of; one that is not a saved sender is told of here, and
  // either leaves the sender fields as they are.
  if (file.state == LineFileState::OverBound) return;
  const auto fields =
      file.state == LineFileState::Read ? SenderFromLines(file.lines) : std::nullopt;
  if (!fields) {
    services_.messages.Show({QStringLiteral("差出人のファイルとして読み込めませんでした。\r\n%1")
                                 .arg(QDir::toNativeSeparators(*path)),
                             QStringLiteral("開く"), MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  for (size_t k = 0; k < fields->size(); ++k) Text2[k]->setText(ToQString((*fields)[k]));
}

void Form1::DeleteSenderFile() {
  if (FileS->selectedItems().isEmpty()) {
    services_.messages.Show(
        {QStringLiteral("削除するファイルを選択してから[削除]をクリックして下さい"), kCaption,
         MessageIcon::None, MessageButtons::Ok});
    return;
  }
  const auto path = ExistingPath(*this, TextS->text());
  if (!path) return;
  if (services_.messages.Show({TextS->text() + QStringLiteral(" を削除しますか？"),
                               QStringLiteral("削除"), MessageIcon::Exclamation,
                               MessageButtons::YesNo}) != MessageAnswer::Yes)
    return;
  QFile::remove(*path);
  ListSenderFiles(*this);
}

}  // namespace pk
