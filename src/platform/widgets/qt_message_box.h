#pragma once

#include "platform/message_box.h"

namespace pk {

// Modal message boxes on the screen.
class QtMessageBox : public MessageBox {
 public:
  MessageAnswer Show(const Message& message) override;
};

}  // namespace pk
