#include <QScopedValueRollback>
#include <optional>

#include "app/form1.h"

namespace pk {

void Form1::SwitchWritingDirection() {
  Image1->hide();
  const int d = Combo1->currentIndex();
  const bool horizontal = d == Combo1Horizontal;
  CheckS[1]->setText(horizontal ? QStringLiteral("■差出人 [ 横書き用 ]")
                                : QStringLiteral("■差出人                 [ 縦書き用 ]"));
  // The switch widens to its caption, which in some interface faces outruns its place.
  CheckS[1]->resize(CheckS[1]->size().expandedTo(CheckS[1]->sizeHint()));
  for (QWidget* stamp : {static_cast<QWidget*>(CheckS[2]), static_cast<QWidget*>(ComboStm),
                         static_cast<QWidget*>(LabelStmCo)})
    stamp->setEnabled(horizontal);
  if (!showingSession_) {
    // The card turns and takes the new direction's sender at once: it is redrawn once, at the
    // end. The profile of the direction being left is written only once the window is ready,
    // so the start-up's own direction changes never overwrite a profile.
    std::optional<QScopedValueRollback<bool>> hold(std::in_place, previewHeld_, true);
    session_.SwitchDirection(d, PreviewReady);
    ShowSession();
    hold.reset();
  }
  RefreshPreview();
}

}  // namespace pk
