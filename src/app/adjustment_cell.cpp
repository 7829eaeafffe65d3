#include "app/adjustment_cell.h"

#include <QValidator>

namespace pk {
namespace {

constexpr qsizetype kTypedLength = 4;

// Refuses an edit of the user's that would make the text longer than a cell takes. A text the
// program sets (a stored -0.25) is kept whole: it arrives with an empty undo history, while an
// edit of the user's always has something to undo. Qt's maximum length would cut both.
class TypedLength final : public QValidator {
 public:
  explicit TypedLength(QLineEdit* cell) : QValidator(cell), cell_(cell) {}
  State validate(QString& input, int&) const override {
    return input.size() <= kTypedLength || !cell_->isUndoAvailable() ? Acceptable : Invalid;
  }

 private:
  const QLineEdit* cell_;
};

}  // namespace

AdjustmentCell::AdjustmentCell(const QString& text, QWidget* parent)
    : SelectingLineEdit(text, parent) {
  setValidator(new TypedLength(this));
}

}  // namespace pk
