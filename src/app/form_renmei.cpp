/*
 * A dialog for the joint names that follow name 2. Each slot of TextRenmei gets a row with a name
 * field and an editable honorific list, filled from the joints passed in. After the dialog is
 * accepted, JointNames reads the rows back, trimmed, keeping only rows that have a name.
 * HonorificChoices supplies the same list to the main window's name fields.
 */
#include "app/form_renmei.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/field_text.h"
#include "app/selecting_line_edit.h"
#include "platform/window_captions.h"

namespace pk {
namespace {

// Strips white space at both ends and converts to the UTF-32 Text type.
Text Trimmed(const QString& text) {
  return text.trimmed().toStdU32String();
}

}  // namespace

QStringList HonorificChoices() {
  return {QStringLiteral("様"), QStringLiteral("御中"), QStringLiteral("殿"), QStringLiteral("宛")};
}

FormRenmei::FormRenmei(const std::vector<JointName>& joints, QWidget* parent) : QDialog(parent) {
  setWindowTitle(WindowCaption());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QStringLiteral("名前(2) の後に並べる連名です。敬称はひとりずつ選べます（空欄は敬称なし）。"),
      this));
  auto* rows = new QGridLayout;
  for (size_t k = 0; k < TextRenmei.size(); ++k) {
    const int row = static_cast<int>(k);
    // Rows are numbered from (3), since names 1 and 2 come before them.
    rows->addWidget(new QLabel(QStringLiteral("(%1)").arg(k + 3), this), row, 0);
    TextRenmei[k] = new SelectingLineEdit(this);
    // The names go into the same code-page files as the window's own fields.
    connect(TextRenmei[k], &QLineEdit::textChanged, this,
            [field = TextRenmei[k]] { KeepHoldableText(field); });
    rows->addWidget(TextRenmei[k], row, 1);
    ComboRenmeiKeisyou[k] = new QComboBox(this);
    ComboRenmeiKeisyou[k]->setEditable(true);
    // A typed honorific is not added to the list, though currentText still returns it.
    ComboRenmeiKeisyou[k]->setInsertPolicy(QComboBox::NoInsert);
    ComboRenmeiKeisyou[k]->addItems(HonorificChoices());
    rows->addWidget(ComboRenmeiKeisyou[k], row, 2);
    // Slots beyond the given joints stay empty, and joints beyond the slots are not shown.
    if (k < joints.size()) {
      TextRenmei[k]->setText(QString::fromStdU32String(joints[k].name));
      ComboRenmeiKeisyou[k]->setCurrentText(QString::fromStdU32String(joints[k].honorific));
    }
  }
  rows->setColumnStretch(1, 3);
  rows->setColumnStretch(2, 1);
  layout->addLayout(rows);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Tab goes name, its honorific, the next name.
  for (size_t k = 0; k < TextRenmei.size(); ++k) {
    setTabOrder(TextRenmei[k], ComboRenmeiKeisyou[k]);
    if (k + 1 < TextRenmei.size()) setTabOrder(ComboRenmeiKeisyou[k], TextRenmei[k + 1]);
  }
  TextRenmei[0]->setFocus();
}

std::vector<JointName> FormRenmei::JointNames() const {
  std::vector<JointName> joints;
  for (size_t k = 0; k < TextRenmei.size(); ++k)
    if (Text name = Trimmed(TextRenmei[k]->text()); !name.empty())
      joints.push_back({std::move(name), Trimmed(ComboRenmeiKeisyou[k]->currentText())});
  return joints;
}

}  // namespace pk
