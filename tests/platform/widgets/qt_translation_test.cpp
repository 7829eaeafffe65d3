/*
 * Checks that once UseJapaneseQtTexts succeeds, Qt's standard message-box buttons carry Japanese
 * labels.
 */
#include "platform/qt_translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>

namespace pk {
namespace {

TEST(QtTranslation, MessageBoxButtonsReadJapanese) {
  // A false return stops the test before any button is read.
  ASSERT_TRUE(UseJapaneseQtTexts());
  QMessageBox box(QMessageBox::Question, QStringLiteral("♪Tovari"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
  // The accelerator that Qt's texts carry, as "(&Y)", is not what the user reads.
  const auto shown = [&box](QMessageBox::StandardButton button) {
    // Removes a "(&X)" mnemonic suffix or a lone ampersand, so "はい(&Y)" compares as "はい".
    return box.button(button)->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
  };
  EXPECT_EQ(shown(QMessageBox::Yes), QStringLiteral("はい"));
  EXPECT_EQ(shown(QMessageBox::No), QStringLiteral("いいえ"));
  // OK keeps its Latin label.
  EXPECT_EQ(shown(QMessageBox::Ok), QStringLiteral("OK"));
  EXPECT_EQ(shown(QMessageBox::Cancel), QStringLiteral("キャンセル"));
}

}  // namespace
}  // namespace pk
