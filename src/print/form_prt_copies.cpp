#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/qt_text.h"
#include "print/form_prt.h"

namespace pk {
namespace {

// Full-width signs, letters and digits and the ideographic space as their ASCII forms, so that
// copies typed with the Japanese input method, such as 「３」, count as the number they show.
QString Narrow(QString text) {
  for (QChar& c : text) {
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
      c = QChar(c.unicode() - 0xFEE0);
    else if (c.unicode() == 0x3000)
      c = QChar(u' ');
  }
  return text;
}

}  // namespace

void FormPrt::StepCopies(int step) {
  const double copies = LeadingNumberOf(TextPrt->text()) + step;
  SetCopiesText(copies < 1 ? QStringLiteral("1") : QString::number(copies, 'g', 15));
  TextPrt->setFocus();
}

void FormPrt::RewriteCopiesForKey(int key) {
  // Only the arrow keys rewrite the box: rewriting it before a typed digit would put "1" in
  // front of the digit in an emptied box.
  const int step = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
  if (step == 0) return;
  bool whole = false;
  const qlonglong value = Narrow(TextPrt->text()).trimmed().toLongLong(&whole);
  // A text that is no whole number counts as 1, as a value of 0 or less does.
  const qlonglong copies = (whole ? value : 1) + step;
  const QString text = copies < 1 ? QStringLiteral("1") : QString::number(copies);
  // An unchanged text is left alone, so that the caret and the selection stay for the key.
  if (text != TextPrt->text()) SetCopiesText(text);
}

void FormPrt::SetCopiesText(const QString& text) {
  TextPrt->setMaxLength(std::max(kTypedCopiesLength, static_cast<int>(text.size())));
  TextPrt->setText(text);
}

void FormPrt::RestoreTypingLimit() {
  if (TextPrt->maxLength() == kTypedCopiesLength || TextPrt->text().size() > kTypedCopiesLength)
    return;
  const int caret = TextPrt->cursorPosition();
  TextPrt->setMaxLength(kTypedCopiesLength);
  TextPrt->setCursorPosition(caret);
}

void FormPrt::SettleCopies() {
  const QString copies = Narrow(TextPrt->text());
  SetCopiesText(LeadingNumberOf(copies) < 1 ? QStringLiteral("1") : copies);
}

int FormPrt::Copies() const {
  const double copies = std::nearbyint(LeadingNumberOf(TextPrt->text()));
  return static_cast<int>(std::clamp(copies, 1.0, double{std::numeric_limits<int>::max()}));
}

bool FormPrt::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TextPrt && event->type() == QEvent::KeyPress)
    RewriteCopiesForKey(static_cast<QKeyEvent*>(event)->key());
  return QDialog::eventFilter(watched, event);
}

}  // namespace pk
