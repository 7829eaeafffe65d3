#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

#include "core/card/address_entry.h"

class QComboBox;
class QLineEdit;

namespace pk {

// The honorifics the window offers beside a name; each list stays editable for any other.
QStringList HonorificChoices();

// The joint names after name 2 typed in: a family's third to sixth member, each with its own
// honorific, set on the card under name 2 as the address book's 連名2 to 連名5 are.
class FormRenmei : public QDialog {
  Q_OBJECT

 public:
  FormRenmei(const std::vector<JointName>& joints, QWidget* parent);

  // The rows with a name, in order; an empty honorific is none.
  std::vector<JointName> JointNames() const;

  std::array<QLineEdit*, kMostJointNames> TextRenmei{};
  std::array<QComboBox*, kMostJointNames> ComboRenmeiKeisyou{};
};

}  // namespace pk
