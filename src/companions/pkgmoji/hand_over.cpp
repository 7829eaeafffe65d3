#include "hand_over.h"

#include "core/text/cp932.h"
#include "core/text/line_file.h"
#include "core/text/safe_write.h"
#include "platform/key_message_channel.h"

namespace pk {
namespace {

constexpr int kAnswerWaitMs = 10000;

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  return WriteFileSafely(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

HandOver HandOverPicture(const QString& dataFolder, const QByteArray& picture,
                         const StampToolSettings& settings) {
  HandOver result;
  result.pictureWritten = WriteWhole(dataFolder + QStringLiteral("/pkapp5m.sys"), picture);
  if (!result.pictureWritten) return result;
  result.settingsWritten = WriteLines((dataFolder + QStringLiteral("/tovaristmp")).toStdString(),
                                      StampToolSettingsLines(settings));
  // The key message is the key code and shift state in the Japanese code page, ended by a zero.
  QByteArray message = QByteArray::fromStdString(EncodeCp932(U"123_1"));
  message.append('\0');
  result.delivered = KeyMessageChannel::Send(kPrinterCaption, message, kAnswerWaitMs) ==
                     KeyMessageChannel::SendResult::Delivered;
  return result;
}

}  // namespace pk
