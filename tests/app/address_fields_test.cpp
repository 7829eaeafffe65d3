#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/form1.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

// Typing as a user types: every key goes to whichever widget has the focus.
class AddressFields : public testing::Test {
 protected:
  void SetUp() override {
    form = world.Start();
    form->show();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
  }
  void TearDown() override { form->hide(); }

  std::vector<QLineEdit*> Fields() const {
    std::vector<QLineEdit*> fields(form->Text1.begin(), form->Text1.end());
    fields.insert(fields.end(), form->Text2.begin(), form->Text2.end());
    return fields;
  }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  // Each character as a keyboard layout delivers it: one key event carrying its text.
  static void Type(const QString& text) {
    for (char32_t c : text.toStdU32String())
      QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                          Qt::NoModifier);
  }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  static void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
  }
  // Focus on an emptied field, as a click into it would give.
  static void Enter(QLineEdit* field) {
    field->clear();
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(Focus(), field);
  }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

TEST_F(AddressFields, TypingInsideAFieldKeepsTheCaretAndTheUndoHistory) {
  const std::vector<QLineEdit*> fields = Fields();
  for (size_t k = 0; k < fields.size(); ++k) {
    QLineEdit* field = fields[k];
    SCOPED_TRACE(k < 6 ? "Text1(" + std::to_string(k) + ")"
                       : "Text2(" + std::to_string(k - 6) + ")");
    Enter(field);
    Type(QStringLiteral("ABCD"));
    Key(Qt::Key_Home);
    Type(QStringLiteral("XY"));
    Key(Qt::Key_Left);
    Type(QStringLiteral("Z"));
    EXPECT_EQ(field->text(), QStringLiteral("XZYABCD"));
    EXPECT_EQ(field->cursorPosition(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("XYABCD"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("ABCD"));
  }
  // What was typed reaches the preview's input.
  EXPECT_EQ(form->CurrentLayoutInput(Target::Preview).entry.Text2[5], U"ABCD");
}

TEST_F(AddressFields, LineBreaksAndCharactersTheFilesCannotHoldNeverStay) {
  const struct {
    const char* before;  // the field's text, the caret at its end
    const char* typed;   // pasted when it holds more than one character
    const char* after;
    int caret;
  } cases[] = {
      {"", "東京都\n港区", "東京都港区", 5},
      {"", "東京都\r\n港区\r", "東京都港区", 5},
      {"森", "鷗", "森?", 2},
      {"", "𠮷田", "?田", 2},
      {"", "森鷗外\n𠮷田", "森?外?田", 5},
      {"", "髙橋①～", "髙橋①～", 4},
  };
  QLineEdit* field = form->Text1[4];
  for (const auto& c : cases) {
    const QString typed = QString::fromUtf8(c.typed);
    Enter(field);
    Type(QString::fromUtf8(c.before));
    if (typed.toStdU32String().size() == 1)
      Type(typed);
    else
      Paste(typed);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << c.typed;
    EXPECT_EQ(field->cursorPosition(), c.caret) << c.typed;
  }
  // The caret stays where the replaced character was, even in the middle of the text.
  Enter(field);
  Type(QStringLiteral("森外"));
  Key(Qt::Key_Left);
  Type(QStringLiteral("鷗"));
  Type(QStringLiteral("X"));
  EXPECT_EQ(field->text(), QStringLiteral("森?X外"));
}

TEST_F(AddressFields, EnterInAHonorificMovesOnFromTheFocusWidgetAndItHoldsOnlyTheCodePage) {
  const struct {
    int honorific;
    QWidget* to;
  } cases[] = {{0, form->Text1[5]}, {1, form->Combo1}};
  for (const auto& c : cases) {
    form->ComboKeisyou[c.honorific]->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("先生鷗"));
    EXPECT_EQ(form->ComboKeisyou[c.honorific]->currentText(), QStringLiteral("先生?"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Focus(), c.to);
    EXPECT_EQ(form->ComboKeisyou[c.honorific]->count(), 4);
  }
}

}  // namespace
}  // namespace pk
