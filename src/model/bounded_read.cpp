#include "model/bounded_read.h"

#include <QDir>

#include "core/text/damaged_file.h"
#include "platform/message_box.h"
#include "platform/window_captions.h"

namespace pk {
namespace {

QString Native(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// Once the file is renamed the next read finds none, so each damaged file is told of once.
void ReportSetAside(MessageBox& messages, const QString& path) {
  const auto aside = SetAsideDamaged(path.toStdString());
  const QString text =
      QStringLiteral("次のファイルは大きすぎるため読み込めませんでした。\r\n%1\r\n\r\n")
          .arg(QDir::toNativeSeparators(path)) +
      (aside
           ? QStringLiteral("このファイルは %1 として残し、初期値を使います。").arg(Native(*aside))
           : QStringLiteral("初期値を使います。"));
  messages.Show({text, WindowCaption(), MessageIcon::Exclamation, MessageButtons::Ok});
}

}  // namespace

LineFile ReadWithinBounds(MessageBox& messages, const QString& path, const LineBounds& bounds) {
  LineFile file = ReadBoundedLines(path.toStdString(), bounds);
  if (file.state == LineFileState::OverBound) ReportSetAside(messages, path);
  return file;
}

}  // namespace pk
