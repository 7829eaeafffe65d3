/*
 * Keeps named sender files in two folders under the address book's folder, one per writing
 * direction, and moves the session's sender fields to and from them through a small panel. The
 * constructor wires the panel's controls. OpenSenderPanel sets the panel's mode through the action
 * button's caption, which SenderPanelAction reads back to choose between saving and opening. Names
 * to save pass through the naming rules, while names to open or delete are used as the list shows
 * them and limited to files directly in the folder.
 */
#include "tools/saved_senders.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "core/card/file_bounds.h"
#include "core/card/sender_file.h"
#include "core/card/window_state.h"
#include "core/text/line_file.h"
#include "core/text/safe_write.h"
#include "model/bounded_read.h"
#include "model/card_session.h"
#include "model/file_messages.h"
#include "model/qt_text.h"
#include "platform/message_box.h"
#include "platform/window_captions.h"

namespace pk {
SavedSenders::SavedSenders(MessageBox& messages, CardSession& session, const SenderPanel& panel,
                           CompanionCalls companions, std::function<void()> showCard)
    : messages_(messages),
      session_(session),
      panel_(panel),
      companions_(std::move(companions)),
      showCard_(std::move(showCard)) {
  // CommandS[1] opens the panel for opening a file, and CommandS[0] opens it for saving one.
  for (int k = 0; k < 2; ++k)
    connect(panel_.CommandS[k], &QToolButton::clicked, this, [this, k] { OpenSenderPanel(k); });
  connect(panel_.CommandSC[0], &QToolButton::clicked, this, [this] { SenderPanelAction(); });
  connect(panel_.TextS, &QLineEdit::returnPressed, this, [this] { SenderPanelAction(); });
  connect(panel_.CommandSC[1], &QToolButton::clicked, this, [this] { DeleteSenderFile(); });
  // Picking a file only copies its name into TextS; the action button or Return then works on that
  // name.
  connect(panel_.FileS, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    panel_.TextS->setText(item->text());
    panel_.TextS->setFocus(Qt::OtherFocusReason);
  });
}

QString SavedSenders::SenderFolderOf(int direction) const {
  // The folder name is appended with no separator, so AddressBookFolder must already end with one.
  return session_.AddressBookFolder + (direction == kVertical
                                           ? QStringLiteral("Add_Data/♪Tovari_差出人縦")
                                           : QStringLiteral("Add_Data/♪Tovari_差出人横"));
}

// The file a name saves to: a typed name turned by the naming rules, always inside the folder.
QString SavedSenders::SavePath(const QString& typed) const {
  return SenderFolder() + u'/' + ToQString(SenderFileName(typed.toStdU32String()));
}

// The file a name opens or deletes: the name as it stands, as the list shows it; nothing for a
// name that would reach outside the folder.
std::optional<QString> SavedSenders::ExistingPath(const QString& name) const {
  // Names with a separator, and "." or "..", are refused so the path stays directly inside the
  // direction's folder; directories and missing files give nothing too.
  if (name.contains(u'/') || name.contains(QDir::separator()) || name == QStringLiteral(".") ||
      name == QStringLiteral(".."))
    return std::nullopt;
  const QString path = SenderFolder() + u'/' + name;
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return path;
}

// Every file of the folder, those whose names begin with "." included.
void SavedSenders::ListSenderFiles() {
  panel_.FileS->clear();
  // Only files are listed, sorted by name.
  panel_.FileS->addItems(QDir(SenderFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name));
}

bool SavedSenders::OpeningMode() const {
  // The caption doubles as the panel's mode: "呼出", set for opening, contains 呼, while "保存", set
  // for saving, does not.
  return panel_.CommandSC[0]->text().contains(u'呼');
}

QString SavedSenders::SenderFolder() const {
  return SenderFolderOf(session_.State().direction);
}

void SavedSenders::OpenSenderPanel(int index) {
  const QString program = companions_.executable(Companion::Kasane);
  // Both direction folders and the companion's executable must exist; otherwise the panel stays
  // hidden and the user is offered the home page.
  if (!QFileInfo(SenderFolderOf(kVertical)).isDir() ||
      !QFileInfo(SenderFolderOf(kHorizontal)).isDir() || !QFileInfo::exists(program)) {
    const MessageAnswer answer = messages_.Show(
        {QStringLiteral("この機能を使用するには ♪Kasane をインストールする必要があります\r\n"
                        "インストール後に一度起動して下さい\r\n\r\n"
                        "Pelkora♪ホームページへアクセスしますか？"),
         QStringLiteral("[Pelkora♪アプリ]"), MessageIcon::Information, MessageButtons::YesNo});
    if (answer == MessageAnswer::Yes) companions_.openHomePage();
    return;
  }
  // The title is the sender switch's caption without its first character and without spaces.
  panel_.title->setText(QStringLiteral("　") + panel_.senderSwitch->text().mid(1).remove(u' '));
  if (index == 1) {
    panel_.CommandSC[0]->setText(QStringLiteral("呼出"));
  } else {
    panel_.CommandSC[0]->setText(QStringLiteral("保存"));
    // Save mode proposes sender field 3, trimmed, or "無題" when it is empty.
    const QString name = ToQString(session_.State().entry.Text2[3]).trimmed();
    panel_.TextS->setText(name.isEmpty() ? QStringLiteral("無題") : name);
  }
  ListSenderFiles();
  panel_.LabelS->setText(QDir::toNativeSeparators(SenderFolder()));
  const QRect button = panel_.CommandS[0]->geometry();
  const QRect last_field = panel_.lastSenderField->geometry();
  // The panel's right edge lines up with CommandS[0]'s right edge and its bottom with the last
  // sender field's bottom.
  panel_.PictureS->move(button.x() + button.width() - panel_.PictureS->width(),
                        last_field.y() + last_field.height() - panel_.PictureS->height());
  panel_.PictureS->show();
  panel_.PictureS->raise();
  panel_.TextS->setFocus(Qt::OtherFocusReason);
}

void SavedSenders::SenderPanelAction() {
  // With no name, the panel stays open and nothing happens.
  if (panel_.TextS->text().isEmpty()) return;
  if (OpeningMode())
    OpenSenderFile();
  else
    SaveSenderFile();
  // The panel hides and the list is read again even when saving or opening was declined or failed.
  panel_.PictureS->hide();
  ListSenderFiles();
}

void SavedSenders::SaveSenderFile() {
  // The field shows the name after the naming rules, so the overwrite question and the list name
  // the file actually written.
  panel_.TextS->setText(ToQString(SenderFileName(panel_.TextS->text().toStdU32String())));
  const QString path = SavePath(panel_.TextS->text());
  if (!NameFitsFolder(path.toStdString())) {
    messages_.Show({QStringLiteral("ファイル名が長すぎます。\r\n短い名前にして下さい。"),
                    QStringLiteral("保存"), MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  if (QFileInfo::exists(path) &&
      messages_.Show(
          {panel_.TextS->text() + QStringLiteral(" は既に存在します。上書き保存しますか？"),
           QStringLiteral("保存"), MessageIcon::Exclamation, MessageButtons::YesNo}) !=
          MessageAnswer::Yes)
    return;
  // The current entry's Text2 is written; a failed write is reported with its path.
  if (!WriteLines(path.toStdString(), SenderFileLines(session_.State().entry.Text2)))
    ReportWriteFailure(messages_, path);
}

void SavedSenders::OpenSenderFile() {
  // The name is used as typed, not passed through the naming rules, so it must match a file name
  // exactly.
  const auto path = ExistingPath(panel_.TextS->text());
  if (!path) {
    messages_.Show({QStringLiteral("ファイルがありません"), QStringLiteral("開く"),
                    MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  const LineFile file = ReadWithinBounds(messages_, *path, kSavedSenderBounds);
  // A file set aside has been told of; one that is not a saved sender is told of here, and
  // either leaves the sender fields as they are.
  if (file.state == LineFileState::OverBound) return;
  const auto fields =
      file.state == LineFileState::Read ? SenderFromLines(file.lines) : std::nullopt;
  if (!fields) {
    messages_.Show({QStringLiteral("差出人のファイルとして読み込めませんでした。\r\n%1")
                        .arg(QDir::toNativeSeparators(*path)),
                    QStringLiteral("開く"), MessageIcon::Exclamation, MessageButtons::Ok});
    return;
  }
  // Each field goes through the session's setter, and the card is shown once afterwards.
  for (size_t k = 0; k < fields->size(); ++k) session_.SetSender(k, ToQString((*fields)[k]));
  showCard_();
}

void SavedSenders::DeleteSenderFile() {
  // A selection is required, but the file deleted is the one named in TextS, which selecting a
  // file fills.
  if (panel_.FileS->selectedItems().isEmpty()) {
    messages_.Show({QStringLiteral("削除するファイルを選択してから[削除]をクリックして下さい"),
                    WindowCaption(), MessageIcon::None, MessageButtons::Ok});
    return;
  }
  const auto path = ExistingPath(panel_.TextS->text());
  // A name that is not a file in the folder ends the deletion without a message.
  if (!path) return;
  if (messages_.Show({panel_.TextS->text() + QStringLiteral(" を削除しますか？"),
                      QStringLiteral("削除"), MessageIcon::Exclamation, MessageButtons::YesNo}) !=
      MessageAnswer::Yes)
    return;
  QFile::remove(*path);
  ListSenderFiles();
}

}  // namespace pk
