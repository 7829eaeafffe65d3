#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/book/address_book.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace pk {

// The addressee's fields and honorifics, which a record fills and the address book is sent, and
// where the joint names after name 2 that a record brings go.
struct AddresseeFields {
  std::array<QLineEdit*, 6> Text1{};
  std::array<QComboBox*, 2> ComboKeisyou{};
  std::function<void(const std::vector<JointName>&)> setJointNames;
  std::function<std::vector<JointName>()> jointNames;
};

// Puts an address-book record into the addressee fields and honorifics.
void PutAddressRecord(const AddresseeFields& addressee, const AddressRecord& record);

// The widgets of a batch: the addressee, the group list (the group folder's "■" files), the
// address book's name list and the record caption at the top of the batch panel.
struct BatchWidgets {
  AddresseeFields addressee;
  QListWidget* FileG = nullptr;
  QListWidget* ListNarabi = nullptr;
  QLabel* LabelF15 = nullptr;
};

// What a batch keeps in the window: which list drives it, the group folder, and the switch that
// holds the preview's redraw while several fields change.
struct BatchPlace {
  std::uint8_t& BatchSource;
  QString& FileGPath;
  bool& previewHeld;
};

// The records of a batch: loading the one a list selects, and stepping through them.
class BatchRecords : public QObject {
 public:
  // `refreshPreview` redraws the preview once a record is in the fields.
  BatchRecords(const BatchWidgets& widgets, BatchPlace place, std::function<void()> refreshPreview);

  // FileG when BatchSource is 1, ListNarabi for every other value.
  QListWidget* DrivingList() const;
  // Loads the list's selected record and sets the record caption; false when none was read.
  bool BatchSelectionChanged(QListWidget* list);
  // Puts the record into the addressee and redraws; false (and an empty addressee) when the
  // name reads no record of the group folder.
  bool LoadBatchRecord(const QString& name);
  void PreviousRecord();
  void NextRecord();
  // Selects entry i of the driving list and loads it, even when it is selected already.
  bool SelectBatchEntry(int i);

 private:
  BatchWidgets widgets_;
  BatchPlace place_;
  std::function<void()> refreshPreview_;
};

}  // namespace pk
