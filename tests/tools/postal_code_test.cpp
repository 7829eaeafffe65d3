#include "tools/postal_code.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <optional>

#include "platform/window_captions.h"
#include "support/stored_lines.h"
#include "support/tool_world.h"

namespace pk {
namespace {

const char* const kResult = "appdata/pktovari28/ynoC.sys";

// The postal-code search's result taken into the session's addressee; the two fields are where
// the focus goes, as in the window.
struct PostalWorld : ToolWorld {
  QWidget window;
  QLineEdit* code = new QLineEdit(&window);
  QLineEdit* address = new QLineEdit(&window);
  PostalCode postal{world.messages, session, *code, *address, Companions(), showCard};
};

TEST(PostalCodeOnTheSession, TheResultFillsCodeAndAddressAskingOnlyBeforeReplacingALongerOne) {
  const struct {
    const char* file;
    const char* before;
    std::optional<MessageAnswer> question;
    const char* code;
    const char* after;
    int shown;  // each field the result sets is shown at once
  } cases[] = {
      {"100-0001\r\n東京都千代田区千代田\r\n", "", {}, "100-0001", "東京都千代田区千代田", 2},
      {"100-0001\r\n東京都千代田区千代田\r\n", "大阪府", {}, "100-0001", "東京都千代田区千代田", 2},
      {"100-0001\r\n東京都千代田区千代田\r\n",
       "東京都千代田区千代田",
       {},
       "100-0001",
       "東京都千代田区千代田",
       2},
      {"100-0001\r\n東京都千代田区千代田\r\n", "東京都千代田区千代田1-1", MessageAnswer::No,
       "100-0001", "東京都千代田区千代田1-1", 1},
      {"100-0001\r\n東京都千代田区千代田\r\n", "東京都千代田区千代田1-1", MessageAnswer::Yes,
       "100-0001", "東京都千代田区千代田", 2},
      {"100-0001\r\n\r\n", "大阪府", {}, "100-0001", "大阪府", 1},
      {"\r\n東京都千代田区千代田\r\n", "大阪府", {}, "", "大阪府", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    PostalWorld run;
    run.world.temp.Write(kResult, Cp932(c.file));
    run.session.SetAddressee(1, QString::fromUtf8(c.before));
    if (c.question) run.world.messages.Expect(*c.question);
    run.postal.TakePostalResult();
    EXPECT_EQ(run.Addressee(0), QString::fromUtf8(c.code));
    EXPECT_EQ(run.Addressee(1), QString::fromUtf8(c.after));
    EXPECT_EQ(run.shown, c.shown);
    EXPECT_EQ(run.world.messages.shown.size(), c.question ? 1u : 0u);
    if (c.question) {
      EXPECT_EQ(run.world.messages.shown.front().text,
                QStringLiteral("すでに住所が入力されています\r\n\r\n東京都千代田区千代田1-1\r\n "
                               "を\r\n東京都千代田区千代田\r\n に置き換えますか？"));
      EXPECT_EQ(run.world.messages.shown.front().title,
                QStringLiteral("♪Kazeyomi-住所自動入力機能"));
      EXPECT_EQ(run.world.messages.shown.front().buttons, MessageButtons::YesNo);
      EXPECT_EQ(run.world.messages.shown.front().defaultAnswer, MessageAnswer::No);
    }
    EXPECT_EQ(run.window.focusWidget(), *c.code != 0 ? run.address : nullptr);
  }
}

TEST(PostalCodeOnTheSession, ShiftClickTakesTheResultInWithoutAQuestionAndStartsNothing) {
  PostalWorld run;
  run.Install(Companion::Kazeyomi);
  run.world.temp.Write(kResult, Cp932("100-0001\r\n東京都千代田区千代田\r\n"));
  for (const Qt::KeyboardModifiers shift : {Qt::ShiftModifier, Qt::ControlModifier}) {
    run.session.SetAddressee(1, QStringLiteral("東京都千代田区千代田1-1"));
    run.postal.PostalCodeCommand(Qt::LeftButton, shift);
    EXPECT_EQ(run.Addressee(0), QStringLiteral("100-0001"));
    EXPECT_EQ(run.Addressee(1), QStringLiteral("東京都千代田区千代田"));
    EXPECT_EQ(run.window.focusWidget(), run.address);
  }
  EXPECT_TRUE(run.world.processes.started.empty());
  EXPECT_TRUE(run.world.messages.shown.empty());
}

// The search starts with the session's postal code for the left button and without one for any
// other; the focus goes to the code field either way, also when the search is missing.
TEST(PostalCodeOnTheSession, TheSearchStartsWithTheCardsCodeForTheLeftButton) {
  PostalWorld run;
  run.world.messages.Expect(MessageAnswer::No);
  run.postal.PostalCodeCommand(Qt::LeftButton, Qt::NoModifier);
  ASSERT_EQ(run.world.messages.shown.size(), 1u);
  EXPECT_EQ(run.world.messages.shown.front().text, CompanionMissingMessage(Companion::Kazeyomi));
  EXPECT_EQ(run.window.focusWidget(), run.code);

  run.Install(Companion::Kazeyomi);
  run.session.SetAddressee(0, QStringLiteral("1500001"));
  run.postal.PostalCodeCommand(Qt::LeftButton, Qt::NoModifier);
  run.postal.PostalCodeCommand(Qt::RightButton, Qt::NoModifier);
  ASSERT_EQ(run.world.processes.started.size(), 2u);
  EXPECT_EQ(run.world.processes.started[0].program,
            run.companions.ExecutablePath(Companion::Kazeyomi));
  EXPECT_EQ(run.world.processes.started[0].arguments,
            QStringList{WindowCaption() + QStringLiteral(">>>1500001")});
  EXPECT_EQ(run.world.processes.started[1].arguments, QStringList{WindowCaption()});
  EXPECT_EQ(run.Addressee(0), QStringLiteral("1500001"));
  EXPECT_EQ(run.shown, 0);
}

}  // namespace
}  // namespace pk
