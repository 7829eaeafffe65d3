#pragma once

#include <QString>
#include <Qt>
#include <functional>

#include "tools/companion_calls.h"

class QLineEdit;

namespace pk {

class CardSession;
class MessageBox;

// The postal-code search's hand-over: its last result (ynoC.sys in the data folder) becomes the
// addressee's postal code and address in the session.
class PostalCode {
 public:
  // `code` and `address` are the fields the focus goes to; `showCard` sets the window's fields
  // to the card the session holds.
  PostalCode(MessageBox& messages, CardSession& session, QLineEdit& code, QLineEdit& address,
             CompanionCalls companions, std::function<void()> showCard);

  void TakePostalResult();
  // The button beside the postal-code field: with Shift, Ctrl or Alt held it takes the last
  // result in without a question; otherwise it starts the search, with the typed code for the
  // left button.
  void PostalCodeCommand(Qt::MouseButton button, Qt::KeyboardModifiers shift);

 private:
  void SetAddressee(size_t k, const QString& text);
  void FocusAddress();

  MessageBox& messages_;
  CardSession& session_;
  QLineEdit& code_;
  QLineEdit& address_;
  CompanionCalls companions_;
  std::function<void()> showCard_;
};

}  // namespace pk
