#include "app/field_text.h"
#include "app/form1.h"
#include "model/customer_barcodes.h"

namespace pk {

// Every change of a control's value, by the user or by code, runs its reaction inside the
// change, and only when the value really changed: Qt's change signals behave exactly so.
void Form1::WireReactions() {
  for (QLineEdit* field : Text1)
    connect(field, &QLineEdit::textChanged, this, [this, field] { RemoveLineBreaks(field); });
  for (QLineEdit* field : Text2)
    connect(field, &QLineEdit::textChanged, this, [this, field] { RemoveLineBreaks(field); });
  for (QComboBox* honorific : ComboKeisyou) {
    connect(honorific, &QComboBox::currentTextChanged, this, [this] { RefreshPreview(); });
    // A typed honorific is stored in the settings file too.
    QLineEdit* typed = honorific->lineEdit();
    connect(typed, &QLineEdit::textChanged, this, [typed] { KeepHoldableText(typed); });
  }
  for (QCheckBox* check : CheckS)
    connect(check, &QCheckBox::toggled, this, [this] { RefreshPreview(); });
  connect(CheckAutoKanjiCancel, &QCheckBox::toggled, this, [this] { RefreshPreview(); });
  connect(CheckBarcode, &QCheckBox::toggled, this, [this](bool on) {
    CustomerBarcodes::StoreSwitch(on);
    RefreshPreview();
  });
  connect(ComboFont, &QComboBox::currentIndexChanged, this, [this] { RefreshPreview(); });
  connect(ComboStm, &QComboBox::currentTextChanged, this, [this] { RefreshPreview(); });
  for (int k = 0; k < 3; ++k) {
    connect(Option1[k], &QRadioButton::toggled, this, [this, k](bool checked) {
      if (checked) ChooseSizeStep(k);
    });
  }
  for (QLineEdit* value : TextIchi)
    connect(value, &QLineEdit::textChanged, this, [this] { RefreshPreview(); });
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { SwitchWritingDirection(); });
  connect(ComboP, &QComboBox::currentIndexChanged, this, [this] { SelectPaper(); });
  connect(CommandMSG, &QToolButton::clicked, PictureMSG, &QWidget::hide);
  WireAdjustmentReactions();
}

}  // namespace pk
