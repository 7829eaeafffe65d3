#include <array>

#include "app/form1.h"
#include "core/card/paper_catalogue.h"

namespace pk {
namespace {

using Column = std::array<QLineEdit*, kPaperCount>;

// The three columns of the table in the order of TextIchi(0..2).
std::array<Column*, 3> Columns(Form1& form) {
  return {&form.TextPt, &form.TextPy, &form.TextPs};
}

}  // namespace

void Form1::WireAdjustmentReactions() {
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kPaperCount; ++i) {
      connect((*Columns(*this)[c])[i], &QLineEdit::textChanged, this,
              [this, c, i] { AdjustmentCellChanged(c, i); });
    }
  }
  connect(CommandAdjust, &QToolButton::clicked, this, &Form1::OpenAdjustmentPanel);
  connect(CommandOption[9], &QToolButton::clicked, PictureAdjust, &QWidget::hide);
}

void Form1::AdjustmentCellChanged(int c, int i) {
  QLineEdit* cell = (*Columns(*this)[c])[i];
  // A decimal comma becomes a point; putting it back runs this reaction once more.
  if (QString text = cell->text(); text.contains(u',')) cell->setText(text.replace(u',', u'.'));
  // The current paper's row is what the preview and the printer use.
  if (i == PaperIndex()) TextIchi[c]->setText(cell->text());
}

void Form1::OpenAdjustmentPanel() {
  // Right edges aligned with the settings panel, centred in the window's height.
  PictureAdjust->move(PictureOption->x() + PictureOption->width() - PictureAdjust->width(),
                      (Client->height() - PictureAdjust->height()) / 2);
  PictureAdjust->show();
  PictureAdjust->raise();
  const int i = PaperIndex();
  if (i >= 0 && i < kPaperCount) TextPt[i]->setFocus(Qt::OtherFocusReason);
}

}  // namespace pk
