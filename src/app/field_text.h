#pragma once

#include <QLineEdit>
#include <QString>

namespace pk {

// What a field keeps of a text: the files shared with the companion programs hold one line of
// code page 932, so every line break goes and every character the code page lacks becomes "?".
struct FieldText {
  QString text;
  int caret = 0;  // the caret given, less what went before it
};
FieldText HoldableFieldText(const QString& text, int caret);

// Puts the field's text back only when something had to go, with the caret where it was, so
// that typing keeps its place, its undo history and the input method's word. Returns whether
// the text was put back.
bool KeepHoldableText(QLineEdit* field);

}  // namespace pk
