/*
 * Writes each message to standard error on one line and answers Yes to yes-no questions, otherwise
 * OK.
 */
#include "render/headless_message_box.h"

#include <cstdio>

namespace pk {

MessageAnswer HeadlessMessageBox::Show(const Message& message) {
  QString text = message.text;
  // CRLF breaks become " / " so the message keeps to one line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
  return message.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}  // namespace pk
