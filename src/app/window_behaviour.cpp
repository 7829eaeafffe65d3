#include "app/form1.h"

namespace pk {

// Address fields never keep a line break: pasted or loaded lines are joined without a separator.
// A lone LF stays, as the files of the companion programs may carry one inside a line.
void Form1::RemoveLineBreaks(QLineEdit* field) {
  QString text = field->text();
  text.remove(QStringLiteral("\r\n"));
  text.remove(u'\r');
  field->setText(text);
  RefreshPreview();
}

}  // namespace pk
