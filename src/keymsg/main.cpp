// pktovari-keymsg CAPTION TEXT: sends TEXT as a key message to the window with that caption (the
// copy activated last when several run) and waits until the window has handled it. Exit code 0
// when handled, 1 when no copy of that window runs, 2 for a wrong call, 3 when the window went
// away or dropped the message unhandled, 4 when the window is busy and did not take it.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "core/card/key_message.h"
#include "core/text/cp932.h"
#include "platform/key_message_channel.h"
#include "platform/program_information.h"

namespace {

const pk::ProgramInformation kProgram{
    "pktovari-keymsg",
    "Usage: pktovari-keymsg CAPTION TEXT\n"
    "Sends TEXT (a key code, \"_\" and a shift state, such as \"120_1\") as a key message to the\n"
    "window CAPTION, the copy activated last when several run, and waits until it is handled.\n"
    "Exit code 0 when handled, 1 when no such window runs, 2 for a wrong call, 3 when the window\n"
    "went away or dropped the message, 4 when the window is busy.\n"
    "\n"
    "  --help, -h     write this text and end\n"
    "  --version      write the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = pk::AnswerInformationRequest(argc, argv, kProgram)) return *answered;
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: pktovari-keymsg CAPTION TEXT\n");
    return 2;
  }
  const QByteArray text =
      QByteArray::fromStdString(pk::EncodeCp932(arguments.at(2).toStdU32String()));
  if (text.size() > static_cast<qsizetype>(pk::kKeyMessageMaxBytes)) {
    std::fprintf(stderr, "pktovari-keymsg: a key message holds at most %zu bytes\n",
                 pk::kKeyMessageMaxBytes);
    return 2;
  }
  switch (pk::KeyMessageChannel::Send(arguments.at(1), text, -1)) {
    case pk::KeyMessageChannel::SendResult::Delivered:
      return 0;
    case pk::KeyMessageChannel::SendResult::NoReceiver:
      std::fprintf(stderr, "pktovari-keymsg: no window runs under that caption\n");
      return 1;
    case pk::KeyMessageChannel::SendResult::Busy:
      std::fprintf(stderr, "pktovari-keymsg: the window is busy and did not take the message\n");
      return 4;
    case pk::KeyMessageChannel::SendResult::Refused:
      break;
  }
  std::fprintf(stderr, "pktovari-keymsg: the window did not take the message\n");
  return 3;
}
