#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "app/form1.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

// Types the text key by key into the widget, as the keyboard would.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// Clicks the middle of the widget through its window, which gives the focus as a real click does.
void Click(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
  const QPointF global = widget->mapToGlobal(widget->rect().center());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, local, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &event);
  }
}

class Adjustment : public testing::Test {
 protected:
  void SetUp() override { form = world.Start(); }
  // Shows the window and makes it the active one, which is its first activation too.
  void ShowActive() {
    form->show();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    ASSERT_TRUE(form->PreviewReady);
    ASSERT_TRUE(form->isActiveWindow());
  }
  qint64 PreviewKey() const { return form->Picture2->pixmap().cacheKey(); }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

TEST_F(Adjustment, ThePanelOpensWithTheCurrentPapersFirstCellSelected) {
  ShowActive();
  form->ComboP->setCurrentIndex(7);
  EXPECT_EQ(form->LabelAdjust->y(), form->LabelPName[7]->y());
  form->TextPt[7]->setText(QStringLiteral("-2.5"));
  form->PictureOption->show();
  form->CommandAdjust->click();

  EXPECT_FALSE(form->PictureAdjust->isHidden());
  EXPECT_EQ(form->PictureAdjust->geometry().right(), form->PictureOption->geometry().right());
  EXPECT_EQ(form->PictureAdjust->y(), (form->height() - form->PictureAdjust->height()) / 2);
  EXPECT_EQ(QApplication::focusWidget(), form->TextPt[7]);
  EXPECT_EQ(form->TextPt[7]->selectedText(), QStringLiteral("-2.5"));

  // What is typed replaces the value; a decimal comma becomes a point.
  Type(form->TextPt[7], QStringLiteral("1,5"));
  EXPECT_EQ(form->TextPt[7]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextIchi[0]->text(), QStringLiteral("1.5"));

  form->CommandOption[9]->click();
  EXPECT_TRUE(form->PictureAdjust->isHidden());
}

TEST_F(Adjustment, AClickIntoAnotherCellSelectsItsWholeText) {
  ShowActive();
  form->OpenAdjustmentPanel();
  QLineEdit* cell = form->TextPy[3];
  cell->setText(QStringLiteral("12"));
  Click(cell);
  EXPECT_EQ(QApplication::focusWidget(), cell);
  EXPECT_EQ(cell->selectedText(), QStringLiteral("12"));
  // A click into the cell that has the focus places the caret as usual.
  Click(cell);
  EXPECT_FALSE(cell->hasSelectedText());
}

TEST_F(Adjustment, TypingStopsAtFourCharactersWhileAStoredValueStaysWhole) {
  ShowActive();
  form->OpenAdjustmentPanel();
  QLineEdit* cell = form->TextPt[0];
  Type(cell, QStringLiteral("-10.5"));
  EXPECT_EQ(cell->text(), QStringLiteral("-10."));

  cell->setText(QStringLiteral("-0.25"));
  EXPECT_EQ(cell->text(), QStringLiteral("-0.25"));
  Type(cell, QStringLiteral("7"));
  EXPECT_EQ(cell->text(), QStringLiteral("-0.25"));
}

TEST_F(Adjustment, TheCurrentRowsSenderColumnMovesThePreviewsSenderAtOnce) {
  form->FirstActivation();
  form->ComboP->setCurrentIndex(7);
  const struct {
    const char* typed;
    const char* kept;
    float shift;
  } cases[] = {{"3", "3", 3}, {"3mm", "3mm", 3}, {"-", "-", 0}, {"-2,5", "-2.5", -2.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const qint64 before = PreviewKey();
    form->TextPs[7]->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(form->TextPs[7]->text(), QString::fromUtf8(c.kept));
    EXPECT_EQ(form->TextIchi[2]->text(), QString::fromUtf8(c.kept));
    EXPECT_FLOAT_EQ(form->session().Origins().SenderShift, c.shift);
    EXPECT_NE(PreviewKey(), before);
  }
  // The whole-print columns reach the printer only: the preview's origin stays put.
  form->TextPt[7]->setText(QStringLiteral("4"));
  EXPECT_EQ(form->TextIchi[0]->text(), QStringLiteral("4"));
  EXPECT_EQ(form->session().Origins().OriginY, 0);
}

TEST_F(Adjustment, AnotherRowChangesNothingUntilItsPaperIsChosen) {
  form->FirstActivation();
  form->ComboP->setCurrentIndex(7);
  const qint64 before = PreviewKey();
  form->TextPs[8]->setText(QStringLiteral("9"));
  form->TextPt[8]->setText(QStringLiteral("1,5"));
  EXPECT_EQ(form->TextPt[8]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextIchi[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(form->TextIchi[2]->text(), QStringLiteral("0"));
  EXPECT_FLOAT_EQ(form->session().Origins().SenderShift, 0);
  EXPECT_EQ(PreviewKey(), before);

  form->ComboP->setCurrentIndex(8);
  EXPECT_EQ(form->TextIchi[0]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextIchi[2]->text(), QStringLiteral("9"));
  EXPECT_FLOAT_EQ(form->session().Origins().SenderShift, 9);
}

}  // namespace
}  // namespace pk
