#include "app/form1.h"

namespace pk {

// The companions' key messages arrive through a local channel opened here; until it exists the
// window takes the keys typed by the user only.
void Form1::StartSubclassing() {}

void Form1::StopSubclassing() {}

}  // namespace pk
