/*
 * Sets six addressee fields and two honorifics in a started session, writes the send data and
 * compares the file's CRLF lines whole, then writes again with a joint name, and last blocks the
 * data folder with a plain file so the write fails.
 */
#include "link/send_to_address_book.h"

#include <gtest/gtest.h>

#include "link/companions.h"
#include "model/card_session.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

// The addressee goes to the address book as the session holds it, joint names after the
// honorifics; a data folder that cannot be written is said so and nothing is started.
TEST(SendToAddressBookFromTheSession, TheFileHoldsTheCardsAddresseeAndItsJointNames) {
  TestWorld world;
  CardSession session(world.services);
  session.StartUp();
  const QStringList fields{"100-0001", "東京都千代田区1,2", "", "", "山田 太郎", ""};
  for (int k = 0; k < 6; ++k) session.SetAddressee(static_cast<size_t>(k), fields[k]);
  session.SetHonorific(0, QString());
  session.SetHonorific(1, QStringLiteral("御中"));
  CompanionPrograms companions(world.messages, world.processes, world.folders.programFolder);
  AddressBookSending sending(world.messages, session, companions);
  ASSERT_TRUE(sending.WriteSendData());
  std::vector<std::string> expected{
      "[SendData]", "100-0001", Cp932("東京都千代田区1#$%&2"), "", "", Cp932("山田 太郎"), ""};
  // Sixteen empty lines follow the fields: 7 + 16 + 3 gives 26 expected lines.
  expected.resize(expected.size() + 16);
  expected.insert(expected.end(), {"[TextEnd]", "-", Cp932("御中")});
  EXPECT_EQ(CrLfLines(world.temp.Read("appdata/pktovari28/add5r.sys")), expected);

  session.SetJointNames({{Text(U"大翔"), Text(U"くん")}});
  ASSERT_TRUE(sending.WriteSendData());
  const std::vector<std::string> withJoints =
      CrLfLines(world.temp.Read("appdata/pktovari28/add5r.sys"));
  EXPECT_NE(withJoints, expected);
  EXPECT_NE(std::find_if(withJoints.begin(), withJoints.end(),
                         [](const std::string& line) {
                           // Only a line starting Renmei and ending =大翔 is sought; the key's full
                           // name is not checked.
                           return line.starts_with("Renmei") && line.ends_with(Cp932("=大翔"));
                         }),
            withJoints.end());

  std::filesystem::remove_all(world.DataFolder());
  world.temp.Write("appdata/pktovari28", "not a folder");
  world.messages.Expect(MessageAnswer::Ok);
  EXPECT_FALSE(sending.WriteSendData());
  EXPECT_EQ(world.messages.shown.size(), 1u);
  EXPECT_TRUE(world.processes.started.empty());
}

}  // namespace
}  // namespace pk
