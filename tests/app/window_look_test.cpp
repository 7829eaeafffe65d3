#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

#include "app/form1.h"
#include "support/batch_fixture.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

// The window in each interface face the program may take: their blanks and kana are of
// different widths, so a caption that fits in one can lose its end in another.
class WindowInFace : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const QFont face(QString::fromLatin1(GetParam()), 9);
    ASSERT_EQ(QFontInfo(face).family(), face.family()) << "the face is not installed";
    QApplication::setFont(face);
  }
  void TearDown() override { QApplication::setFont(previous_); }

  static void Show(Form1& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
  }

  // A check box shows its whole caption: the caption fits beside the indicator, the box fits its
  // row, and nothing lies over the caption's end.
  static void ExpectWhole(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect caption = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), caption.width())
        << box.text().toStdString();
    EXPECT_GE(box.height(), box.sizeHint().height());
    const QWidget& parent = *box.parentWidget();
    EXPECT_TRUE(parent.rect().contains(box.geometry()));
    const QPoint end = box.geometry().topRight() + QPoint(-1, box.height() / 2);
    EXPECT_EQ(parent.childAt(end), &box) << box.text().toStdString();
  }

 private:
  QFont previous_ = QApplication::font();
};

TEST_P(WindowInFace, TheSwitchesShowTheirCaptionsWholeInEitherDirection) {
  TestWorld world;
  auto form = world.Start();
  Show(*form);
  for (int direction : {Form1::Combo1Vertical, Form1::Combo1Horizontal, Form1::Combo1Vertical}) {
    form->Combo1->setCurrentIndex(direction);
    ExpectWhole(*form->CheckS[1]);
  }
  EXPECT_EQ(form->CheckS[1]->text(), QStringLiteral("■差出人                 [ 縦書き用 ]"));
  ExpectWhole(*form->CheckS[0]);
  // Neither switch runs into the field below it.
  EXPECT_LT(form->CheckS[0]->geometry().bottom(), form->Text1[0]->geometry().top());
  EXPECT_LT(form->CheckS[1]->geometry().bottom(), form->Text2[0]->geometry().top());
}

TEST_P(WindowInFace, TheSenderSwitchShowsItsCaptionWholeInTheBatchPanel) {
  AddressBookWorld book;
  book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
  book.WriteGroup(2);
  auto form = book.Start();
  Show(*form);
  ASSERT_TRUE(form->PictureCom->isVisible());
  for (int direction : {Form1::Combo1Vertical, Form1::Combo1Horizontal}) {
    form->Combo1->setCurrentIndex(direction);
    ExpectWhole(*form->CheckS[1]);
  }
}

TEST_P(WindowInFace, EachListShowsItsEntriesBesideAWholeArrow) {
  TestWorld world;
  auto form = world.Start();
  Show(*form);
  for (QComboBox* list : {form->Combo1, form->ComboP, form->ComboFont, form->ComboKeisyou[0],
                          form->ComboKeisyou[1]}) {
    // The arrow is as wide as the style draws it on a list nobody narrowed.
    QComboBox plain;
    plain.setEditable(list->isEditable());
    plain.resize(list->size());
    const auto rect = [](const QComboBox& box, QStyle::SubControl part) {
      QStyleOptionComboBox option;
      option.initFrom(&box);
      option.editable = box.isEditable();
      return box.style()->subControlRect(QStyle::CC_ComboBox, &option, part, &box);
    };
    EXPECT_GE(rect(*list, QStyle::SC_ComboBoxArrow).width(),
              rect(plain, QStyle::SC_ComboBoxArrow).width())
        << list->currentText().toStdString();
    // The paper rows carry more than they show; the window's look test reads their names.
    if (list == form->ComboP) continue;
    const int shown = rect(*list, QStyle::SC_ComboBoxEditField).width();
    for (int i = 0; i < list->count(); ++i)
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), shown)
          << list->itemText(i).toStdString();
  }

  // Nothing in the band lies over anything else, and each caption stands over its control.
  QList<QWidget*> band;
  for (QWidget* child : form->Picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isHidden()) band << child;
  for (qsizetype a = 0; a < band.size(); ++a) {
    EXPECT_TRUE(form->Picture1->rect().contains(band[a]->geometry()));
    for (qsizetype b = a + 1; b < band.size(); ++b)
      EXPECT_FALSE(band[a]->geometry().intersects(band[b]->geometry()))
          << band[a]->metaObject()->className() << " and " << band[b]->metaObject()->className();
    if (const auto* caption = qobject_cast<QLabel*>(band[a]); caption && caption->buddy()) {
      EXPECT_EQ(caption->x(), caption->buddy()->x()) << caption->text().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(InterfaceFaces, WindowInFace, testing::Values("IPAexGothic", "IPAGothic"));

// A dark theme's palette, as a dark desktop gives it to the application.
QPalette DarkPalette() {
  QPalette dark;
  const QColor ground(0x35, 0x35, 0x35);
  for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, ground);
  for (auto role : {QPalette::Base, QPalette::AlternateBase})
    dark.setColor(role, QColor(0x25, 0x25, 0x25));
  for (auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
    dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  dark.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
  dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  return dark;
}

// Contrast of two colours as the accessibility guidelines measure it: 1 for none, 21 for black
// on white; 4.5 is what ordinary text needs.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) {
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double la = luminance(a) + 0.05;
  const double lb = luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

// The colour a widget's text stands on: that of the nearest widget that fills its background.
QColor GroundOf(const QWidget& widget) {
  const QWidget* ground = &widget;
  while (!ground->autoFillBackground() && ground->parentWidget() != nullptr)
    ground = ground->parentWidget();
  return ground->palette().color(QPalette::Window);
}

class WindowColours : public testing::TestWithParam<bool> {
 protected:
  void TearDown() override { QApplication::setPalette(previous_); }
  // The theme is dark from the start, or turns dark while the window is open.
  bool DarkFromTheStart() const { return GetParam(); }

 private:
  QPalette previous_ = QApplication::palette();
};

TEST_P(WindowColours, ADarkThemeDrawsTheWholeWindowInItsColoursAndEveryTextReadable) {
  const QColor green(0xE0, 0xFF, 0xE0);
  if (DarkFromTheStart()) QApplication::setPalette(DarkPalette());
  TestWorld world;
  auto form = world.Start();
  form->show();
  QApplication::processEvents();
  if (!DarkFromTheStart()) {
    // The light theme keeps the window's own green.
    EXPECT_EQ(form->Client->grab().toImage().pixelColor(5, form->Client->height() - 5), green);
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
  }
  const QColor ground = DarkPalette().color(QPalette::Window);
  const QImage window = form->Client->grab().toImage();
  // An empty corner of the window, and the band of choices right of the size buttons.
  EXPECT_EQ(window.pixelColor(5, window.height() - 5), ground);
  EXPECT_EQ(form->Picture1->grab().toImage().pixelColor(form->Picture1->width() - 5, 5), ground);
  int greens = 0;
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x) greens += window.pixelColor(x, y) == green;
  EXPECT_EQ(greens, 0);

  // Every caption and note, shown now or later, stands out from its ground.
  for (QWidget* widget : form->Client->findChildren<QWidget*>()) {
    QString text;
    if (const auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && !qobject_cast<QToolButton*>(widget))
      text = button->text();
    if (text.isEmpty() || !widget->styleSheet().isEmpty()) continue;
    EXPECT_GE(Contrast(widget->palette().color(widget->foregroundRole()), GroundOf(*widget)), 4.5)
        << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(FromTheStartOrLater, WindowColours, testing::Bool());

TEST(WindowOnScreen, OnAScreenTooSmallForItTheWindowFitsAndScrollsToWhatTakesTheFocus) {
  QScreen* scaled = nullptr;
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() == 2) scaled = screen;
  ASSERT_NE(scaled, nullptr);
  const QRect area = scaled->availableGeometry();
  ASSERT_EQ(area.size(), QSize(800, 500));

  TestWorld world;
  auto form = world.Start();
  // The desktop opens it on the scaled screen.
  form->move(area.topLeft() + QPoint(40, 40));
  form->show();
  QApplication::setActiveWindow(form.get());
  QApplication::processEvents();
  ASSERT_EQ(form->screen(), scaled);
  EXPECT_TRUE(area.contains(form->frameGeometry()))
      << form->frameGeometry().width() << " x " << form->frameGeometry().height();
  EXPECT_LT(form->height(), form->Client->height());

  // What a control shows of itself in the window.
  const auto shown = [&form](QWidget* control) {
    const QRect place(control->mapTo(form.get(), QPoint(0, 0)), control->size());
    auto* view = form->findChild<QAbstractScrollArea*>()->viewport();
    return QRect(view->mapTo(form.get(), QPoint(0, 0)), view->size()).contains(place);
  };
  EXPECT_TRUE(shown(form->CommandOption[4]));
  EXPECT_FALSE(shown(form->Text2[5]));
  // Tab through the window: each control that takes the focus is brought into view, the print
  // button again once the keys come round to it.
  form->CheckS[0]->setFocus(Qt::MouseFocusReason);
  int steps = 0;
  for (; QApplication::focusWidget() != form->CommandOption[4] && steps < 40; ++steps) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QComboBox*>(focused->parentWidget())) focused = focused->parentWidget();
    EXPECT_TRUE(shown(focused)) << focused->metaObject()->className();
  }
  EXPECT_LT(steps, 40);
  EXPECT_TRUE(shown(form->CommandOption[4]));

  // Taken to the large screen, it is whole again.
  form->windowHandle()->setScreen(QGuiApplication::primaryScreen());
  QApplication::processEvents();
  EXPECT_EQ(form->size(), form->Client->size());
}

}  // namespace
}  // namespace pk
