#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <set>
#include <vector>

#include "core/book/address_groups.h"
#include "core/contacts/contact_csv.h"
#include "core/contacts/contact_file.h"
#include "core/contacts/import_plan.h"

namespace pk {

class ImportPreview;

// The preview of an address list before anything is written: its encoding and kind, the column
// mapping (editable), the first rows and every marked row after them, the group it goes into and
// what to do with characters code page 932 cannot hold and with duplicates.
class ImportDialog : public QDialog {
 public:
  // The records of a group, for finding duplicates in it.
  using GroupRecords = std::function<std::vector<AddressRecord>(int group)>;
  static constexpr int kNewGroup = 0;
  // The rows shown from the start of the list; marked rows after them are shown too.
  static constexpr size_t kFirstRows = 20;

  ImportDialog(const QString& fileName, ContactFile file, const ColumnMapping& mapping,
               const std::vector<AddressGroup>& groups, int currentGroup, GroupRecords records,
               QWidget* parent = nullptr);
  ~ImportDialog() override;

  // The group chosen, or kNewGroup with the name typed for it.
  int TargetGroup() const;
  Text NewGroupName() const;
  ImportChoice Choice() const;
  const std::vector<ImportCandidate>& Plan() const { return plan_; }
  const ColumnMapping& Mapping() const { return mapping_; }
  // Whether the user changed the mapping the dialog opened with.
  bool MappingChanged() const { return mappingChanged_; }
  const ContactFile& File() const { return file_; }

  QLabel* Encoding = nullptr;
  QLabel* Kind = nullptr;
  // One row per column of a CSV list, its target chosen from a list in the third cell; hidden
  // for vCard.
  QTableWidget* Columns = nullptr;
  QTableView* Preview = nullptr;
  QComboBox* Target = nullptr;
  QLineEdit* NewGroup = nullptr;
  QComboBox* Unholdable = nullptr;
  // Which address a contact with a home and a work address takes: for the whole list, and
  // turned for a contact by Space or a double-click on its preview row.
  QComboBox* AddressTaken = nullptr;
  QCheckBox* Duplicates = nullptr;
  QLabel* Summary = nullptr;
  QPushButton* ImportButton = nullptr;
  QPushButton* CancelButton = nullptr;

 private:
  void FillColumns();
  void SetColumn(int column, int choice);
  void Replan();
  void TurnAddress(const QModelIndex& row);
  void Refresh();

  ContactFile file_;
  ColumnMapping mapping_;
  bool mappingChanged_ = false;
  GroupRecords records_;
  std::vector<ImportCandidate> plan_;
  // The contacts whose address is the other one than the list's choice.
  std::set<size_t> turned_;
  ImportPreview* preview_ = nullptr;
};

// The name of a field as the mapping's lists offer it.
QString FieldCaption(ContactField field);

}  // namespace pk
