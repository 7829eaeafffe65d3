/*
 * Shows a `Message` as a modal `QMessageBox` over the active window and maps the button pressed
 * back to a `MessageAnswer`. `ToQt` translates the icon, and `Show` chooses either an Ok button or
 * Yes and No buttons, plus the default button.
 */
#include "platform/widgets/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace pk {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  // `None` shows no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtMessageBox::Show(const Message& message) {
  const bool yes_no = message.buttons == MessageButtons::YesNo;
  QMessageBox box(ToQt(message.icon), message.title, message.text,
                  yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  if (!yes_no)
    box.setDefaultButton(QMessageBox::Ok);
  else
    box.setDefaultButton(message.defaultAnswer == MessageAnswer::No ? QMessageBox::No
                                                                    : QMessageBox::Yes);
  const int answer = box.exec();
  // An Ok box answers Ok however it is closed; in a Yes/No box, any result other than Yes, Escape
  // included, counts as No.
  if (!yes_no) return MessageAnswer::Ok;
  return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace pk
