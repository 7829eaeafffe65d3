#include "app/form1.h"

namespace pk {

// The address book's hand-over of a record or a group, started with the "pkapp5" argument.
void Form1::ReceiveHandOver() {}

}  // namespace pk
