#include "tools/key_messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

namespace pk {
namespace {

// The key handler with its relay label and the three actions it runs, and no window: the texts
// the companions send act as the keys they name, and nothing else does.
TEST(KeyMessagesOnTheirOwn, EachReceivedKeyRunsItsActionAndTheRelayReturnsToSend) {
  QWidget window;
  QLabel* LabelSEND = new QLabel(QStringLiteral("SEND"), &window);
  std::string ran;
  auto* keys = new KeyMessages(
      window, *LabelSEND,
      KeyMessages::Actions{[&ran] { ran += "stamp "; }, [&ran] { ran += "postal "; },
                           [&ran] { ran += "hand-over "; }});
  const struct {
    const char* text;
    const char* ran;
  } cases[] = {
      {"123_1", "stamp "}, {"120_1", "postal "}, {"122_1", "hand-over "},
      {"120_0", ""},       {"120_3", ""},        {"121_1", ""},
      {"1201", ""},        {"SEND", ""},         {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ran.clear();
    keys->ReceiveKeyMessage(QString::fromUtf8(c.text));
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(LabelSEND->text(), QStringLiteral("SEND"));
  }
  // The same text twice acts twice.
  ran.clear();
  keys->ReceiveKeyMessage(QStringLiteral("120_1"));
  keys->ReceiveKeyMessage(QStringLiteral("120_1"));
  EXPECT_EQ(ran, "postal postal ");
  EXPECT_TRUE(keys->KeyDown(123, 1));
  EXPECT_FALSE(keys->KeyDown(13, 0));
}

}  // namespace
}  // namespace pk
