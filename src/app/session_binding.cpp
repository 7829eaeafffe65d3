#include <QScopedValueRollback>

#include "app/field_text.h"
#include "app/form1.h"
#include "model/qt_text.h"

namespace pk {

// Every control of the card writes its value into the session at once and then inside each of its
// changes, before any reaction that reads the card runs; the session's change redraws the preview.
void Form1::BindSession() {
  connect(&session_, &CardSession::Changed, this, &Form1::RefreshPreview);
  // Address fields never keep a line break: pasted or loaded lines are joined without a
  // separator. A text put back runs the field's change again.
  using SetField = void (CardSession::*)(size_t, const QString&);
  const auto bindFields = [this](const std::array<QLineEdit*, 6>& fields, SetField set) {
    for (size_t k = 0; k < fields.size(); ++k) {
      QLineEdit* field = fields[k];
      const auto bind = [this, field, k, set] {
        if (!KeepHoldableText(field)) (session_.*set)(k, field->text());
      };
      connect(field, &QLineEdit::textChanged, this, bind);
      bind();
    }
  };
  bindFields(Text1, &CardSession::SetAddressee);
  bindFields(Text2, &CardSession::SetSender);
  for (size_t k = 0; k < ComboKeisyou.size(); ++k) {
    const auto bind = [this, k](const QString& text) { session_.SetHonorific(k, text); };
    connect(ComboKeisyou[k], &QComboBox::currentTextChanged, this, bind);
    bind(ComboKeisyou[k]->currentText());
  }
  const std::pair<QCheckBox*, CardSession::Switch> switches[] = {
      {CheckS[0], CardSession::Switch::Addressee},
      {CheckS[1], CardSession::Switch::Sender},
      {CheckAutoKanjiCancel, CardSession::Switch::AutoKanjiCancel},
      {CheckYuunoPos, CardSession::Switch::PostalCodeAbove},
      {CheckBarcode, CardSession::Switch::Barcode}};
  for (const auto& [check, which] : switches) {
    const auto bind = [this, which](bool on) { session_.SetSwitch(which, on); };
    connect(check, &QCheckBox::toggled, this, bind);
    bind(check->isChecked());
  }
  const auto face = [this](const QString& text) { session_.SetFace(text); };
  connect(ComboFont, &QComboBox::currentTextChanged, this, face);
  face(ComboFont->currentText());
  const std::array<std::array<QLineEdit*, kPaperCount>*, 3> columns = {&TextPt, &TextPy, &TextPs};
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kPaperCount; ++i) {
      QLineEdit* cell = (*columns[static_cast<size_t>(c)])[static_cast<size_t>(i)];
      const auto bind = [this, i, c](const QString& text) { session_.SetAdjustment(i, c, text); };
      connect(cell, &QLineEdit::textChanged, this, bind);
      bind(cell->text());
    }
  }
}

void Form1::ShowSession() {
  const QScopedValueRollback showing(showingSession_, true);
  const WindowState& state = session_.State();
  const auto show = [](QLineEdit* field, const Text& text) {
    if (const QString value = ToQString(text); field->text() != value) field->setText(value);
  };
  Combo1->setCurrentIndex(state.direction);
  ComboP->setCurrentIndex(state.paper);
  if (const int face = ComboFont->findText(ToQString(state.face)); face >= 0)
    ComboFont->setCurrentIndex(face);
  for (size_t k = 0; k < Text1.size(); ++k) show(Text1[k], state.entry.Text1[k]);
  for (size_t k = 0; k < Text2.size(); ++k) show(Text2[k], state.entry.Text2[k]);
  for (size_t k = 0; k < ComboKeisyou.size(); ++k) {
    if (const QString value = ToQString(state.entry.ComboKeisyou[k]);
        ComboKeisyou[k]->currentText() != value)
      ComboKeisyou[k]->setCurrentText(value);
  }
  CheckS[0]->setChecked(state.addressee);
  CheckS[1]->setChecked(state.sender);
  CheckAutoKanjiCancel->setChecked(state.autoKanjiCancel);
  CheckYuunoPos->setChecked(state.postalCodeAbove);
  CheckBarcode->setChecked(state.barcode);
  for (size_t i = 0; i < state.adjustments.size(); ++i) {
    const auto& row = state.adjustments[i];
    show(TextPt[i], row[0]);
    show(TextPy[i], row[1]);
    show(TextPs[i], row[2]);
  }
  ShowJointNames();
}

}  // namespace pk
