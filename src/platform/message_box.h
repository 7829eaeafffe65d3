#pragma once

#include <QString>

namespace pk {

enum class MessageIcon { None, Exclamation, Question, Information, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
  QString text;
  QString title;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  // With Yes and No, the button Enter presses.
  MessageAnswer defaultAnswer = MessageAnswer::Yes;
};

// Every message the program shows goes through here, so that tests can answer them.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual MessageAnswer Show(const Message& message) = 0;
};

}  // namespace pk
