#include <gtest/gtest.h>

#include <QProcess>

#include "companions/companion_world.h"
#include "support/stored_lines.h"
#include "test_paths.h"

namespace pk {
namespace {

const char* const kSendData = "appdata/pktovari28/add5r.sys";

void FillAddressee(Form1& form) {
  const QStringList fields{"100-0001", "東京都千代田区1,2", "", "", "山田 太郎", ""};
  for (int k = 0; k < 6; ++k) form.Text1[k]->setText(fields[k]);
  form.ComboKeisyou[0]->setEditText(QString());
  form.ComboKeisyou[1]->setEditText(QStringLiteral("御中"));
}

std::vector<std::string> ExpectedSendData() {
  std::vector<std::string> lines{
      "[SendData]", "100-0001", Cp932("東京都千代田区1#$%&2"), "", "", Cp932("山田 太郎"), ""};
  lines.resize(lines.size() + 16);
  lines.insert(lines.end(), {"[TextEnd]", "-", Cp932("御中")});
  return lines;
}

TEST(SendToAddressBook, AMissingAddressBookStillGetsTheFileAndIsNamed) {
  TestWorld world;
  auto form = world.Start();
  FillAddressee(*form);
  world.messages.Expect(MessageAnswer::No);
  form->CommandOptionMouseUp(3, Qt::LeftButton, {});
  EXPECT_EQ(CrLfLines(world.temp.Read(kSendData)), ExpectedSendData());
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown.front().text, CompanionMissingMessage(Companion::Kasane));
}

// The address book only just started is not listening yet: nothing is sent, nothing is said.
TEST(SendToAddressBook, AnAddressBookNotYetListeningIsPassedOver) {
  CompanionWorld world;
  world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Kasane).toStdString(),
                   "");
  Services recording{world.messages, world.folders, world.processes,
                     world.faces,    world.shaper,  world.printers};
  Form1 form(recording, {QStringLiteral("pktovari")});
  FillAddressee(form);
  form.CommandOptionMouseUp(3, Qt::LeftButton, {});
  ASSERT_EQ(world.processes.started.size(), 1u);
  EXPECT_EQ(world.processes.started.front().arguments, QStringList{QStringLiteral("pkapp5")});
  EXPECT_EQ(CrLfLines(world.temp.Read(kSendData)), ExpectedSendData());
  EXPECT_TRUE(world.messages.shown.empty());
}

// A running address book gets the file and Shift+F12; the copy the button starts finds the
// caption taken and leaves the running one listening.
TEST(SendToAddressBook, TheRunningAddressBookReadsTheFileOnShiftF12) {
  CompanionWorld world;
  world.Install(Companion::Kasane, PKTOVARI_STAND_IN_PKADD);
  QProcess address_book;
  address_book.start(world.folders.programFolder + u'/' + CompanionExecutable(Companion::Kasane),
                     {QStringLiteral("pkapp5")});
  ASSERT_TRUE(address_book.waitForReadyRead(10000));
  ASSERT_EQ(address_book.readLine().trimmed(), QByteArray("listening"));

  auto form = world.StartWindow();
  FillAddressee(*form);
  form->CommandOptionMouseUp(3, Qt::LeftButton, {});
  // The window does not wait for the address book; the record comes once it has handled the key.
  const char* const kReceived = "appdata/pktovari28/kasane-received.txt";
  ASSERT_TRUE(CompanionWorld::WaitUntil(
      [&] { return std::filesystem::exists(world.temp.path() / kReceived); }));
  const std::vector<std::string> received = CrLfLines(world.temp.Read(kReceived));
  ASSERT_EQ(received.size(), 27u);
  EXPECT_EQ(received.front(), std::string("123_1\0", 6));
  EXPECT_EQ(std::vector<std::string>(received.begin() + 1, received.end()), ExpectedSendData());
  EXPECT_TRUE(world.messages.shown.empty());
  EXPECT_EQ(address_book.state(), QProcess::Running);
  address_book.kill();
  address_book.waitForFinished(5000);
}

}  // namespace
}  // namespace pk
