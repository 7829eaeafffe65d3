#include <QLocalSocket>

#include "companions/pkadd/kasane_window.h"
#include "core/book/send_data.h"
#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "core/text/line_file.h"
#include "platform/key_message_channel.h"
#include "platform/message_box.h"

namespace pk {

bool KasaneWindow::ListenForKeys() {
  // One address book a user: a copy that finds another one answering leaves the messages to it.
  for (const QString& socket : KeyMessageChannel::Receivers(kCaption)) {
    QLocalSocket probe;
    probe.connectToServer(socket);
    if (probe.waitForConnected(1000)) return false;
  }
  keys_ = std::make_unique<KeyMessageChannel>(
      [this](const QByteArray& message) { TakeKeyMessage(message); }, this);
  return keys_->Listen(kCaption);
}

void KasaneWindow::TakeKeyMessage(const QByteArray& message) {
  const auto key = ParseKeyMessage(DecodeCp932(message.toStdString()));
  if (!key || key->shift != kShiftState) return;
  if (key->keyCode == kKeyF12) TakeSendData();
  if (key->keyCode == kKeyF10) OfferToMarkSent();
}

void KasaneWindow::TakeSendData() {
  const QString path = folders_.dataFolder + QStringLiteral("/add5r.sys");
  const auto lines = ReadLines(path.toStdString(), 1000);
  const auto record = lines ? ParseSendData(*lines) : std::nullopt;
  if (!record) {
    Warn(QStringLiteral("♪Tovari から渡された宛先を読めませんでした\r\n%1").arg(path));
    return;
  }
  // Taken at start already and still waiting in the editor: only come to the front.
  const bool again = lastTaken_ == lines && hasRecord_ && editing_.empty();
  if (!again) {
    if (!LeaveRecord()) return;
    lastTaken_ = lines;
    hasRecord_ = true;
    editing_.clear();
    EnableEditing(true);
    Editor->Show(*record,
                 QStringLiteral("♪Tovari からの宛先（[保存]で「%1」に登録します）")
                     .arg(GroupList->currentItem() ? GroupList->currentItem()->text() : QString()));
    Editor->SetModified(true);
    Table->clearSelection();
  }
  showNormal();
  raise();
  activateWindow();
}

}  // namespace pk
