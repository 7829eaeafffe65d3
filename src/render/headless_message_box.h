#pragma once

#include "platform/message_box.h"

namespace pk {

// Without a screen nobody can answer: a message goes to standard error and takes the default
// button (OK, or Yes).
class HeadlessMessageBox : public MessageBox {
 public:
  MessageAnswer Show(const Message& message) override;
};

}  // namespace pk
