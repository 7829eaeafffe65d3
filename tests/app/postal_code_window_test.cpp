#include <gtest/gtest.h>

#include "companions/companion_world.h"
#include "support/stored_lines.h"
#include "test_paths.h"

namespace pk {
namespace {

const char* const kResult = "appdata/pktovari28/ynoC.sys";
const QString kFound = QStringLiteral("東京都千代田区千代田");

void Release(Form1& form, Qt::MouseButton button, Qt::KeyboardModifiers shift = {}) {
  form.CommandOptionMouseUp(5, button, shift);
}

bool CaretAtEndOfAddress(const Form1& form) {
  return form.focusWidget() == form.Text1[1] &&
         form.Text1[1]->cursorPosition() == form.Text1[1]->text().size();
}

TEST(PostalCode, TheResultFillsCodeAndAddressAskingOnlyBeforeReplacingALongerOne) {
  const struct {
    const char* file;
    const char* before;
    std::optional<MessageAnswer> question;
    const char* code;
    const char* after;
  } cases[] = {
      {"100-0001\r\n東京都千代田区千代田\r\n", "", {}, "100-0001", "東京都千代田区千代田"},
      {"100-0001\r\n東京都千代田区千代田\r\n", "大阪府", {}, "100-0001", "東京都千代田区千代田"},
      {"100-0001\r\n東京都千代田区千代田\r\n",
       "東京都千代田区千代田",
       {},
       "100-0001",
       "東京都千代田区千代田"},
      {"100-0001\r\n東京都千代田区千代田\r\n", "東京都千代田区千代田1-1", MessageAnswer::No,
       "100-0001", "東京都千代田区千代田1-1"},
      {"100-0001\r\n東京都千代田区千代田\r\n", "東京都千代田区千代田1-1", MessageAnswer::Yes,
       "100-0001", "東京都千代田区千代田"},
      {"100-0001\r\n\r\n", "大阪府", {}, "100-0001", "大阪府"},
      {"\r\n東京都千代田区千代田\r\n", "大阪府", {}, "", "大阪府"},
  };
  for (const auto& c : cases) {
    TestWorld world;
    world.temp.Write(kResult, Cp932(c.file));
    auto form = world.Start();
    form->Text1[1]->setText(QString::fromUtf8(c.before));
    if (c.question) world.messages.Expect(*c.question);
    form->TakePostalResult();
    EXPECT_EQ(form->Text1[0]->text(), QString::fromUtf8(c.code)) << c.before;
    EXPECT_EQ(form->Text1[1]->text(), QString::fromUtf8(c.after)) << c.before;
    EXPECT_EQ(world.messages.shown.size(), c.question ? 1u : 0u) << c.before;
    if (c.question) {
      EXPECT_EQ(world.messages.shown.front().text,
                QStringLiteral("すでに住所が入力されています\r\n\r\n東京都千代田区千代田1-1\r\n "
                               "を\r\n東京都千代田区千代田\r\n に置き換えますか？"));
      EXPECT_EQ(world.messages.shown.front().title, QStringLiteral("♪Kazeyomi-住所自動入力機能"));
      EXPECT_EQ(world.messages.shown.front().buttons, MessageButtons::YesNo);
    }
    if (*c.code != 0) {
      EXPECT_TRUE(CaretAtEndOfAddress(*form)) << c.before;
    }
  }
}

TEST(PostalCode, ShiftClickTakesTheResultInWithoutAQuestionAndStartsNothing) {
  TestWorld world;
  world.temp.Write(kResult, Cp932("100-0001\r\n東京都千代田区千代田\r\n"));
  auto form = world.Start();
  for (const Qt::KeyboardModifiers shift : {Qt::ShiftModifier, Qt::ControlModifier}) {
    form->Text1[1]->setText(QStringLiteral("東京都千代田区千代田1-1"));
    Release(*form, Qt::LeftButton, shift);
    EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("100-0001"));
    EXPECT_EQ(form->Text1[1]->text(), kFound);
    EXPECT_TRUE(CaretAtEndOfAddress(*form));
  }
  EXPECT_TRUE(world.processes.started.empty());
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST(PostalCode, AMissingSearchIsNamed) {
  TestWorld world;
  auto form = world.Start();
  world.messages.Expect(MessageAnswer::No);
  Release(*form, Qt::LeftButton);
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown.front().text, CompanionMissingMessage(Companion::Kazeyomi));
  EXPECT_EQ(form->focusWidget(), form->Text1[0]);
}

// The search runs as its own process and answers over the key-message channel.
TEST(PostalCode, TheSearchFillsTheAddressFromTheTypedCodeOrWithoutOne) {
  CompanionWorld world;
  world.Install(Companion::Kazeyomi, PKTOVARI_STAND_IN_PKYUUNO);
  auto form = world.StartWindow();
  form->Text1[0]->setText(QStringLiteral("1500001"));
  Release(*form, Qt::LeftButton);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return form->Text1[1]->text() == kFound; }));
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("1500001"));
  EXPECT_TRUE(world.messages.shown.empty());

  // A right click searches without the code; the field holding more than the found address is
  // replaced only on the user's word.
  form->Text1[1]->setText(kFound + QStringLiteral("1-1"));
  world.messages.Expect(MessageAnswer::No);
  Release(*form, Qt::RightButton);
  ASSERT_TRUE(CompanionWorld::WaitUntil([&] { return !world.messages.shown.empty(); }));
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("1000001"));
  EXPECT_EQ(form->Text1[1]->text(), kFound + QStringLiteral("1-1"));
}

}  // namespace
}  // namespace pk
