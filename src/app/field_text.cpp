#include "app/field_text.h"

#include "core/text/cp932.h"

namespace pk {

FieldText HoldableFieldText(const QString& text, int caret) {
  FieldText kept;
  kept.text.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (i == caret) kept.caret = static_cast<int>(kept.text.size());
    const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                           ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                           : text.at(i).unicode();
    const qsizetype units = QChar::requiresSurrogates(c) ? 2 : 1;
    if (c != u'\r' && c != u'\n') {
      if (Cp932CanHold(c))
        kept.text.append(text.mid(i, units));
      else
        kept.text.append(u'?');
    }
    // A caret inside a surrogate pair stands after the character it splits.
    if (units == 2 && i + 1 == caret) kept.caret = static_cast<int>(kept.text.size());
    i += units;
  }
  if (caret >= text.size()) kept.caret = static_cast<int>(kept.text.size());
  return kept;
}

bool KeepHoldableText(QLineEdit* field) {
  const FieldText kept = HoldableFieldText(field->text(), field->cursorPosition());
  if (kept.text == field->text()) return false;
  field->setText(kept.text);
  field->setCursorPosition(kept.caret);
  return true;
}

}  // namespace pk
