#include "app/field_text.h"
#include "app/form1.h"
#include "model/customer_barcodes.h"

namespace pk {

// Every change of a control's value, by the user or by code, runs its reaction inside the
// change, and only when the value really changed: Qt's change signals behave exactly so.
void Form1::WireReactions() {
  for (QComboBox* honorific : ComboKeisyou) {
    // A typed honorific is stored in the settings file too.
    QLineEdit* typed = honorific->lineEdit();
    connect(typed, &QLineEdit::textChanged, this, [typed] { KeepHoldableText(typed); });
  }
  // The stamp's switch is no part of the card's text; the redraw shows the window as it is.
  connect(CheckS[2], &QCheckBox::toggled, this, [this] { RefreshPreview(); });
  connect(CheckBarcode, &QCheckBox::toggled, this,
          [](bool on) { CustomerBarcodes::StoreSwitch(on); });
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
