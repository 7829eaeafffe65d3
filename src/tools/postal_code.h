#pragma once

#include <QString>
#include <Qt>

#include "tools/companion_calls.h"

class QLineEdit;

namespace pk {

class MessageBox;

// The postal-code search's hand-over: its last result (ynoC.sys in the data folder) goes into
// the addressee's postal-code and address fields.
class PostalCode {
 public:
  // `dataFolder` is read at each use, so it may be set after the tool is made.
  PostalCode(MessageBox& messages, const QString& dataFolder, QLineEdit& code, QLineEdit& address,
             CompanionCalls companions);

  void TakePostalResult();
  // The button beside the postal-code field: with Shift, Ctrl or Alt held it takes the last
  // result in without a question; otherwise it starts the search, with the typed code for the
  // left button.
  void PostalCodeCommand(Qt::MouseButton button, Qt::KeyboardModifiers shift);

 private:
  void FocusAddress();

  MessageBox& messages_;
  const QString& dataFolder_;
  QLineEdit& code_;
  QLineEdit& address_;
  CompanionCalls companions_;
};

}  // namespace pk
