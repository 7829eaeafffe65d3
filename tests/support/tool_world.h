#pragma once

#include <QWidget>

#include "link/companions.h"
#include "model/card_session.h"
#include "support/scripted_services.h"
#include "tools/companion_calls.h"

namespace pk {

// The card's session started as the program starts it, with the companions the tools start and
// no window. Counts how often a tool has the window show the card.
struct ToolWorld {
  ToolWorld() { session.StartUp(); }
  QString Addressee(size_t k) const {
    return QString::fromStdU32String(session.State().entry.Text1[k]);
  }
  QString Sender(size_t k) const {
    return QString::fromStdU32String(session.State().entry.Text2[k]);
  }
  // The companion's executable put into the program folder.
  void Install(Companion companion) const {
    world.temp.Write("program/pktovari28/" + CompanionExecutable(companion).toStdString(), "");
  }
  CompanionCalls Companions() {
    return {[this](Companion companion) { return companions.ExecutablePath(companion); },
            [this](Companion companion) { return companions.CompanionInstalled(companion); },
            [this](Companion companion, const QStringList& arguments) {
              return companions.StartCompanion(companion, arguments);
            },
            [this] { companions.OpenHomePage(); }};
  }

  TestWorld world;
  CardSession session{world.services};
  CompanionPrograms companions{world.messages, world.processes, world.folders.programFolder};
  int shown = 0;
  std::function<void()> showCard = [this] { ++shown; };
};

}  // namespace pk
