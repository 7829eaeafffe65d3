#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>

#include "pkadd/book_world.h"
#include "platform/typesetting/ui_font.h"
#include "platform/widgets/placeholder_colour.h"
#include "test_paths.h"

namespace pk {
namespace {

// The address book in the interface face the program sets at its start.
class BookLook : public testing::Test {
 protected:
  void SetUp() override { UseJapaneseUiFont(); }
  void TearDown() override {
    QApplication::setFont(font_);
    QApplication::setPalette(palette_);
  }

 private:
  QFont font_ = QApplication::font();
  QPalette palette_ = QApplication::palette();
};

TEST_F(BookLook, EachListIsWideEnoughForEveryEntry) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  // Groups added as a user adds them: 追加, the name typed over the one offered, Enter.
  for (const QString& name :
       {QStringLiteral("年賀状（親戚）"), QStringLiteral("会社関係の皆さま")}) {
    QTest::mouseClick(window.GroupAdd, Qt::LeftButton);
    BookWorld::Press(Qt::Key_A, Qt::ControlModifier);
    BookWorld::Type(name);
    BookWorld::Press(Qt::Key_Return);
  }
  window.GroupList->setFocus();
  BookWorld::Press(Qt::Key_Home);
  ASSERT_EQ(window.MoveTarget->count(), 2);

  for (const QComboBox* list : {window.MoveTarget, window.StatusShown, window.Order}) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int shown =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width();
    for (int i = 0; i < list->count(); ++i)
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), shown)
          << list->itemText(i).toStdString();
  }
}

// A dark theme's palette set role by role, as many are: the hint colour stays the light
// theme's, dark grey, which vanishes on a dark field.
QPalette DarkPalette() {
  QPalette dark;
  const QColor ground(0x35, 0x35, 0x35);
  for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, ground);
  for (auto role : {QPalette::Base, QPalette::AlternateBase})
    dark.setColor(role, QColor(0x25, 0x25, 0x25));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  return dark;
}

// The strongest contrast a pixel inside the field's frame has with the field's ground: that of
// the hint's strokes when the field is empty.
double HintContrast(QLineEdit& field) {
  const QImage image = field.grab().toImage();
  const QColor ground = field.palette().color(QPalette::Base);
  double strongest = 1;
  for (int y = 4; y < image.height() - 4; ++y)
    for (int x = 4; x < image.width() - 4; ++x)
      strongest = std::max(strongest, Contrast(image.pixelColor(x, y), ground));
  return strongest;
}

TEST_F(BookLook, TheSearchHintIsReadableInADarkThemeFromTheStartOrLater) {
  for (const bool darkFromTheStart : {true, false}) {
    SCOPED_TRACE(darkFromTheStart ? "dark from the start" : "dark while open");
    QApplication::setPalette(darkFromTheStart ? DarkPalette() : QPalette());
    BookWorld book;
    KasaneWindow& window = book.Open();
    window.Table->setFocus();
    ASSERT_TRUE(window.Search->text().isEmpty());
    EXPECT_GE(HintContrast(*window.Search), 3.0);
    QApplication::setPalette(darkFromTheStart ? QPalette() : DarkPalette());
    QApplication::processEvents();
    EXPECT_GE(HintContrast(*window.Search), 3.0);
  }
}

// 𠮷 read from a list shows in the preview, in the name and in the warning that names it, and
// in the column mapping's first values: every glyph drawn comes from a face the table lists, and
// none is the box a face draws for a character it lacks.
TEST_F(BookLook, TheImportPreviewShowsCharactersOutsideTheCodePage) {
  BookWorld book;
  KasaneWindow& window = book.Open();
  window.ImportFile(QStringLiteral(PKTOVARI_FIXTURES "/import/unholdable.csv"));
  ASSERT_TRUE(window.Import);
  const ImportDialog& dialog = *window.Import;
  const QString yoshi = QString::fromUcs4(U"𠮷");
  const std::pair<const QTableView*, QModelIndex> cells[] = {
      {dialog.Preview, dialog.Preview->model()->index(0, 1)},
      {dialog.Preview, dialog.Preview->model()->index(0, 2)},
      {dialog.Columns, dialog.Columns->model()->index(0, 1)}};
  for (const auto& [table, cell] : cells) {
    const QString text = cell.data().toString();
    ASSERT_TRUE(text.contains(yoshi)) << text.toStdString();
    const QVariant own = cell.data(Qt::FontRole);
    const QFont face = own.isValid() ? own.value<QFont>() : table->font();
    // The table's own face stays first: only what it lacks comes from another.
    EXPECT_EQ(face.families().value(0), QApplication::font().family());
    QTextLayout layout(text, face);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      EXPECT_TRUE(face.families().contains(run.rawFont().familyName()))
          << text.toStdString() << ": " << run.rawFont().familyName().toStdString();
      EXPECT_FALSE(run.glyphIndexes().contains(0u)) << text.toStdString();
    }
  }
}

// A cell marked for a character the code page cannot hold stays readable: its ground keeps a
// strong contrast with the table's text in a light and in a dark theme.
TEST_F(BookLook, TheImportPreviewsMarkedCellsAreReadableInEitherTheme) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    QApplication::setPalette(dark ? DarkPalette() : QPalette());
    BookWorld book;
    KasaneWindow& window = book.Open();
    window.ImportFile(QStringLiteral(PKTOVARI_FIXTURES "/import/unholdable.csv"));
    ASSERT_TRUE(window.Import);
    const QTableView& preview = *window.Import->Preview;
    const QModelIndex name = preview.model()->index(0, 2);
    const QVariant ground = name.data(Qt::BackgroundRole);
    ASSERT_TRUE(ground.isValid()) << "the cell holding 𠮷 is not marked";
    EXPECT_GE(Contrast(ground.value<QBrush>().color(), preview.palette().color(QPalette::Text)),
              4.5);
  }
}

}  // namespace
}  // namespace pk
