#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <vector>

#include "app/form1.h"
#include "platform/typesetting/ui_font.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

class WindowBehaviour : public testing::Test {
 protected:
  void SetUp() override {
    form = world.Start();
    form->show();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
  }
  void TearDown() override { form->hide(); }
  static void Press(QObject* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  static void Send(QObject* target, QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(target, &event);
  }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

TEST_F(WindowBehaviour, EnterMovesThroughTheFieldsInReadingOrder) {
  const struct {
    QObject* from;
    QWidget* to;
  } cases[] = {
      {form->Text1[0], form->Text1[1]},        {form->Text1[3], form->Text1[4]},
      {form->Text1[4], form->ComboKeisyou[0]}, {form->ComboKeisyou[0], form->Text1[5]},
      {form->Text1[5], form->ComboKeisyou[1]}, {form->ComboKeisyou[1], form->Combo1},
      {form->Text2[2], form->Text2[3]},        {form->Text2[5], form->Text1[0]},
  };
  for (const auto& c : cases) {
    Press(c.from, Qt::Key_Return);
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == c.to || (focused != nullptr && focused->parentWidget() == c.to))
        << c.to->metaObject()->className();
  }
  // A field that takes the focus has its whole text selected, so typing replaces it.
  form->Text1[2]->setText(QStringLiteral("港区"));
  Press(form->Text1[1], Qt::Key_Return);
  EXPECT_EQ(form->Text1[2]->selectedText(), QStringLiteral("港区"));
  // Enter in a honorific does not add what was typed to its list.
  form->ComboKeisyou[0]->setEditText(QStringLiteral("先生"));
  Press(form->ComboKeisyou[0], Qt::Key_Return);
  EXPECT_EQ(form->ComboKeisyou[0]->count(), 4);
}

TEST_F(WindowBehaviour, TabFollowsTheEyeThroughTheAddresseeAndTheSender) {
  const std::vector<QWidget*> order = {
      form->CheckS[0], form->CommandOption[5], form->Text1[0],      form->Text1[1],
      form->Text1[2],  form->Text1[3],         form->Text1[4],      form->ComboKeisyou[0],
      form->Text1[5],  form->ComboKeisyou[1],  form->CommandRenmei, form->CheckS[1],
      form->Text2[0],  form->Text2[1],         form->Text2[2],      form->Text2[3],
      form->Text2[4],  form->Text2[5],         form->CommandS[1],   form->CommandS[0]};
  // An editable list takes the focus in its line edit.
  const auto focused = [] {
    QWidget* widget = QApplication::focusWidget();
    if (widget != nullptr && qobject_cast<QComboBox*>(widget->parentWidget()))
      return widget->parentWidget();
    return widget;
  };
  const auto walk = [&](Qt::Key key, const std::vector<QWidget*>& expected) {
    expected.front()->setFocus(Qt::MouseFocusReason);
    for (size_t k = 1; k < expected.size(); ++k) {
      QTest::keyClick(QApplication::focusWidget(), key);
      ASSERT_EQ(focused(), expected[k])
          << "step " << k << ": " << QApplication::focusWidget()->metaObject()->className()
          << " has the focus where a " << expected[k]->metaObject()->className() << " should";
    }
  };
  walk(Qt::Key_Tab, order);
  walk(Qt::Key_Backtab, {order.rbegin(), order.rend()});
}

TEST_F(WindowBehaviour, HoverMasksTintTheButtonUnderTheMouseUntilItLeaves) {
  Send(form->CommandOption[4], QEvent::Enter);
  EXPECT_EQ(form->HoverIndex, 0);
  EXPECT_FALSE(form->ShapeCMask[0]->isHidden());
  EXPECT_EQ(form->ShapeCMask[0]->geometry(), form->CommandOption[4]->geometry());
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form.get(), &move);
  EXPECT_TRUE(form->ShapeCMask[0]->isHidden());

  Send(form->CommandS[1], QEvent::Enter);
  EXPECT_EQ(form->HoverIndex, 31);
  EXPECT_FALSE(form->ShapeCMask[31]->isHidden());
  Send(form->CommandOption[6], QEvent::Enter);
  EXPECT_EQ(form->HoverIndex, 1);
}

TEST_F(WindowBehaviour, TheHoverTintKeepsTheButtonsCaptionReadable) {
  QToolButton* print = form->CommandOption[4];
  const QRect area = print->geometry();
  const QImage before = form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  // The mouse comes over the button: the button shows its hover state and the mask its tint.
  QTest::mouseMove(print, print->rect().center());
  ASSERT_TRUE(print->underMouse());
  ASSERT_FALSE(form->ShapeCMask[0]->isHidden());
  const QImage after = form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  // Mask-pen mode: each pixel keeps what it shares with the light yellow, so the white caption
  // turns yellow and stays brighter than the dark bar around it.
  int differing = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      differing += after.pixel(x, y) != (before.pixel(x, y) & 0xFFFFFF80u);
  EXPECT_EQ(differing, 0);
  EXPECT_NE(before, after);
}

TEST(WindowLook, AFixedWindowWhoseCaptionsShowWhole) {
  // The interface face the program itself sets.
  UseJapaneseUiFont();
  TestWorld world;
  auto form = world.Start();
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form->minimumSize(), form->maximumSize());

  const auto headers =
      form->PictureAdjust->findChildren<QLabel*>(QStringLiteral("AdjustmentHeader"));
  ASSERT_EQ(headers.size(), 3);
  EXPECT_EQ(headers.back()->text(), QStringLiteral("差出人（縦方向）"));
  for (qsizetype c = 0; c < headers.size(); ++c) {
    const QLabel* header = headers[c];
    EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text()),
              header->contentsRect().width())
        << header->text().toStdString();
    EXPECT_TRUE(form->PictureAdjust->rect().contains(header->geometry()));
    if (c > 0) {
      EXPECT_FALSE(header->geometry().intersects(headers[c - 1]->geometry()));
    }
    // Every cell stands under its header.
    EXPECT_GE(form->TextPs[0]->x(), headers.back()->x());
  }

  // The closed paper list shows each row's name and size, as "官製はがき　　100 x 148".
  QStyleOptionComboBox option;
  option.initFrom(form->ComboP);
  option.editable = false;
  const QRect shown = form->ComboP->style()->subControlRect(
      QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, form->ComboP);
  for (int i = 0; i < form->ComboP->count(); ++i) {
    const QString row = form->ComboP->itemText(i);
    const QString nameAndSize = row.left(row.indexOf(u'x') + 5);
    EXPECT_LE(form->ComboP->fontMetrics().horizontalAdvance(nameAndSize), shown.width())
        << nameAndSize.toStdString();
  }
}

TEST_F(WindowBehaviour, TheToolbarTogglesTheSettingsPanelAndClosesPanels) {
  form->CommandOptionMouseUp(0, Qt::RightButton, Qt::NoModifier);
  EXPECT_FALSE(form->PictureOption->isHidden());
  form->CommandOptionMouseUp(0, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(form->PictureOption->isHidden());
  form->PictureS->show();
  form->CommandOptionMouseUp(10, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(form->PictureS->isHidden());
  form->PictureMSG->show();
  form->CommandMSG->click();
  EXPECT_TRUE(form->PictureMSG->isHidden());
  form->CommandOptionMouseUp(1, Qt::LeftButton, Qt::NoModifier);
  ASSERT_EQ(world.processes.opened.size(), 1);
  EXPECT_TRUE(world.processes.opened.front().endsWith(QStringLiteral("/pktovari28/pktovari.htm")));
}

}  // namespace
}  // namespace pk
