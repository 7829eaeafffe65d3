#pragma once

#include "app/selecting_line_edit.h"

namespace pk {

// A cell of the per-paper adjustment table. Typing stops at four characters, while a text the
// program puts in (a stored value such as -0.25) stays whole.
class AdjustmentCell : public SelectingLineEdit {
 public:
  AdjustmentCell(const QString& text, QWidget* parent);
};

}  // namespace pk
