#include "hand_over.h"

#include <QDir>

#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "core/text/line_file.h"
#include "platform/key_message_channel.h"
#include "platform/message_box.h"

namespace pk {
namespace {

// How long the search waits for the window to take the key; the window may be asking the user
// whether to replace an address, and the search need not wait for that answer forever.
constexpr int kHandOverWaitMs = 60000;

QString ToQString(const Text& text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// The characters of the address that code page 932 cannot hold, each once.
QString Unholdable(TextView address) {
  Text found;
  for (char32_t c : address) {
    if (!Cp932CanHold(c) && found.find(c) == Text::npos) found += c;
  }
  return ToQString(found);
}

QByteArray ShiftF9() {
  QByteArray message = QByteArray::number(kKeyF9) + '_' + QByteArray::number(kShiftState);
  // The companions count the ending zero byte in, as the window expects.
  message.append('\0');
  return message;
}

}  // namespace

HandOverOutcome HandOver(const PostalEntry& entry, const QString& caption,
                         const QString& dataFolder, MessageBox& messages,
                         const std::function<void()>& leaving) {
  const QString lost = Unholdable(entry.address);
  if (!lost.isEmpty()) {
    const QString text = QStringLiteral(
                             "住所の次の文字はシフトJISで書けないため、「?」として入力されます。"
                             "\r\n\r\n") +
                         lost + QStringLiteral("\r\n\r\nこのまま入力しますか？");
    if (messages.Show({text, kKazeyomiCaption, MessageIcon::Exclamation, MessageButtons::YesNo,
                       MessageAnswer::No}) != MessageAnswer::Yes)
      return HandOverOutcome::Cancelled;
  }
  QDir().mkpath(dataFolder);
  const QString result = dataFolder + QStringLiteral("/ynoC.sys");
  if (!WriteLines(result.toStdString(), {FormatPostalCode(entry.code), entry.address})) {
    messages.Show({QStringLiteral("結果を書き込めませんでした。\r\n") + result, kKazeyomiCaption,
                   MessageIcon::Critical, MessageButtons::Ok});
    return HandOverOutcome::Failed;
  }
  leaving();
  // A window that took the message but had not answered when the wait ran out has it all the same.
  if (!caption.isEmpty() && KeyMessageChannel::Send(caption, ShiftF9(), kHandOverWaitMs) !=
                                KeyMessageChannel::SendResult::NoReceiver)
    return HandOverOutcome::Delivered;
  const QString caller = caption.isEmpty() ? QStringLiteral("宛名の画面") : caption;
  messages.Show({caller + QStringLiteral(" が見つかりませんでした。\r\n"
                                         "郵便番号と住所は保存してあります。宛名の画面で "
                                         "Shift+F9 を押すと取り込めます。"),
                 kKazeyomiCaption, MessageIcon::Information, MessageButtons::Ok});
  return HandOverOutcome::CallerGone;
}

}  // namespace pk
