#include "app/form1.h"
#include "support/scripted_services.h"

namespace pk {

// Apart from the scripted services, so that tests below the window link no window.
std::unique_ptr<Form1> TestWorld::Start(const QStringList& arguments) {
  return std::make_unique<Form1>(services, QStringList{QStringLiteral("pktovari")} + arguments);
}

}  // namespace pk
