#include "app/selecting_line_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace pk {

void SelectingLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Coming back to the window or from a context menu keeps the caret where it was.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  selectAll();
  // The click that brought the focus puts the caret under the mouse; its release selects again.
  selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void SelectingLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnRelease_) selectAll();
  selectOnRelease_ = false;
}

}  // namespace pk
