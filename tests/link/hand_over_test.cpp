#include "link/hand_over.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "link/batch_records.h"
#include "link/companions.h"
#include "model/card_session.h"
#include "support/address_book_files.h"

namespace pk {
namespace {

// The address book's hand-over taken into the card's session, with the few widgets the link
// drives and no window: the addressee switch and the record caption; the window's own part (its
// fields and panels) is the window's test.
struct HandOverWorld : AddressBookFiles {
  void Start() {
    session.StartUp();
    addressee.setChecked(false);
    receiver = std::make_unique<HandOverReceiver>(
        world.messages, session, addressee, records, companions,
        BatchMode{[this] { ++entered; }, [this] { ++left; }}, endAtOnce);
  }
  QString Name() const { return QString::fromStdU32String(session.State().entry.Text1[4]); }

  CardSession session{world.services};
  QCheckBox addressee;
  QLabel caption{QStringLiteral("プレビュー")};  // as the batch panel starts
  int shown = 0;
  BatchRecords records{session, caption, [this] { ++shown; }};
  CompanionPrograms companions{world.messages, world.processes, world.folders.programFolder};
  int entered = 0;
  int left = 0;
  bool ended = false;
  std::function<void()> endAtOnce = [this] { ended = true; };
  std::unique_ptr<HandOverReceiver> receiver;
};

TEST(HandOverToTheSession, ASingleAddressIsTheCardAndNoBatch) {
  HandOverWorld run;
  run.WriteHandOver(
      0, 3, {"100-0001", "東京都#$%&港区", "", "", "山田太郎", "花子", "[TextEnd]", "-", ""});
  run.WriteGroup(2);
  run.Start();
  run.receiver->ReceiveHandOver();
  EXPECT_TRUE(run.addressee.isChecked());
  EXPECT_EQ(run.session.BatchSource, 0);
  EXPECT_EQ(run.session.State().entry.Text1[1], U"東京都,港区");
  EXPECT_EQ(run.Name(), QStringLiteral("山田太郎"));
  EXPECT_EQ(run.session.State().entry.ComboKeisyou, (std::array<Text, 2>{Text(), Text(U"様")}));
  EXPECT_EQ(run.entered, 0);
  EXPECT_EQ(run.shown, 1);
  // The group list is filled, but without a batch previous and next do nothing.
  EXPECT_EQ(run.session.GroupCount(), 2);
  run.records.NextRecord();
  run.records.PreviousRecord();
  EXPECT_EQ(run.Name(), QStringLiteral("山田太郎"));
  EXPECT_TRUE(run.world.messages.shown.empty());
}

// Each source, with what the driving list holds and what the first selection shows.
TEST(HandOverToTheSession, EachSourceDrivesTheBatchThroughItsList) {
  const struct {
    int source;
    std::vector<std::string> names;  // pkAddNList.sys
    std::vector<const char*> steps;  // the record shown first, then after each next
    const char* caption;             // after the last step
  } cases[] = {
      {1, {}, {"名前1", "名前2", "名前3", "名前1"}, "プレビュー：1/3"},
      {2, {"■3", "../■secret", "■1"}, {"名前3", "", "名前1", "名前3"}, "プレビュー：1/3"},
      {7, {"■2", "■1"}, {"渡された人", "渡された人"}, "プレビュー"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    HandOverWorld run;
    run.WriteHandOver(c.source, 3, AddressBookFiles::Record("渡された人"));
    run.WriteGroup(3);
    run.world.temp.Write("book/Add_Data/■secret", Cp932("x\r\n\r\n\r\n\r\n秘密\r\n"));
    if (!c.names.empty()) run.WriteData("pkAddNList.sys", c.names);
    run.Start();
    run.receiver->ReceiveHandOver();
    EXPECT_EQ(run.entered, 1);
    EXPECT_EQ(run.Name(), QString::fromUtf8(c.steps.front()));
    for (size_t k = 1; k < c.steps.size(); ++k) {
      run.records.NextRecord();
      EXPECT_EQ(run.Name(), QString::fromUtf8(c.steps[k])) << k;
    }
    EXPECT_EQ(run.caption.text(), QString::fromUtf8(c.caption));
  }
}

TEST(HandOverToTheSession, InAGroupOfOnePreviousAndNextReloadNothing) {
  HandOverWorld run;
  run.WriteHandOver(1, 3, AddressBookFiles::Record("渡された人"));
  run.WriteGroup(1);
  run.Start();
  run.receiver->ReceiveHandOver();
  ASSERT_EQ(run.Name(), QStringLiteral("名前1"));
  run.session.SetAddressee(4, QStringLiteral("書き換え"));
  const int before = run.shown;
  run.records.NextRecord();
  run.records.PreviousRecord();
  EXPECT_EQ(run.Name(), QStringLiteral("書き換え"));
  EXPECT_EQ(run.shown, before);
  EXPECT_EQ(run.caption.text(), QStringLiteral("プレビュー：1/1"));
}

TEST(HandOverToTheSession, ALaterSingleAddressEndsTheBatchAndAnotherVersionTakesNothing) {
  HandOverWorld run;
  run.WriteHandOver(1, 3, AddressBookFiles::Record("渡された人"));
  run.WriteGroup(2);
  run.Start();
  run.receiver->ReceiveHandOver();
  run.records.NextRecord();
  ASSERT_EQ(run.Name(), QStringLiteral("名前2"));

  run.WriteHandOver(0, 3, AddressBookFiles::Record("次の人"));
  EXPECT_TRUE(run.receiver->ReceiveLaterHandOver());
  EXPECT_EQ(run.left, 1);
  EXPECT_EQ(run.session.BatchSource, 0);
  EXPECT_EQ(run.Name(), QStringLiteral("次の人"));
  EXPECT_EQ(run.caption.text(), QStringLiteral("プレビュー"));

  // The address book of another version: the message, and nothing taken.
  std::filesystem::remove(run.world.DataFolder() / "add28L.ini");
  run.WriteHandOver(1, 3, AddressBookFiles::Record("三人目"));
  run.world.messages.Expect(MessageAnswer::No);
  EXPECT_FALSE(run.receiver->ReceiveLaterHandOver());
  EXPECT_EQ(run.Name(), QStringLiteral("次の人"));
  run.world.messages.Expect(MessageAnswer::No);
  run.receiver->ReceiveHandOver();
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.session.BatchSource, 0);
  EXPECT_EQ(run.world.messages.shown.size(), 2u);
}

}  // namespace
}  // namespace pk
