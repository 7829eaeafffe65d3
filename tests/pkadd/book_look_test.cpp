#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "pkadd/book_world.h"
#include "platform/ui_font.h"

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

}  // namespace
}  // namespace pk
