/*
 * Shows the two failure messages, one naming the file that could not be saved and one for an
 * unfinished print, each with one OK button.
 */
#include "model/file_messages.h"

#include <QDir>

#include "platform/message_box.h"
#include "platform/window_captions.h"

namespace pk {

void ReportWriteFailure(MessageBox& messages, const QString& path) {
  // The path is shown with native separators.
  messages.Show({QStringLiteral("ファイルを保存できませんでした。\r\n%1\r\n"
                                "フォルダの空き容量と書き込みの権限を確かめて下さい。")
                     .arg(QDir::toNativeSeparators(path)),
                 WindowCaption(), MessageIcon::Exclamation, MessageButtons::Ok});
}

void ReportPrintFailure(MessageBox& messages) {
  messages.Show({QStringLiteral("印刷できませんでした。\r\nプリンタの状態を確かめて下さい。"),
                 WindowCaption(), MessageIcon::Exclamation, MessageButtons::Ok});
}

}  // namespace pk
