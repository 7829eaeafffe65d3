#include "link/batch_records.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "model/handed_over.h"
#include "model/qt_text.h"

namespace pk {

void PutAddressRecord(const AddresseeFields& addressee, const AddressRecord& record) {
  // First, so the redraws the fields' changes make show the record's own joint names.
  if (addressee.setJointNames) addressee.setJointNames(record.jointNames);
  for (size_t k = 0; k < record.Text1.size(); ++k)
    addressee.Text1[k]->setText(ToQString(record.Text1[k]));
  for (size_t h = 0; h < record.ComboKeisyou.size(); ++h)
    addressee.ComboKeisyou[h]->setCurrentText(ToQString(record.ComboKeisyou[h]));
}

BatchRecords::BatchRecords(const BatchWidgets& widgets, BatchPlace place,
                           std::function<void()> refreshPreview)
    : widgets_(widgets), place_(place), refreshPreview_(std::move(refreshPreview)) {
  for (QListWidget* list : {widgets_.FileG, widgets_.ListNarabi})
    connect(list, &QListWidget::currentRowChanged, this,
            [this, list] { BatchSelectionChanged(list); });
}

QListWidget* BatchRecords::DrivingList() const {
  return place_.BatchSource == 1 ? widgets_.FileG : widgets_.ListNarabi;
}

bool BatchRecords::BatchSelectionChanged(QListWidget* list) {
  const int index = list->currentRow();
  if (index < 0) return false;
  const bool loaded = LoadBatchRecord(list->item(index)->text());
  widgets_.LabelF15->setText(
      QStringLiteral("プレビュー：%1/%2").arg(index + 1).arg(widgets_.FileG->count()));
  return loaded;
}

bool BatchRecords::LoadBatchRecord(const QString& name) {
  const auto record = ReadAddressRecord(ToPath(place_.FileGPath), name.toStdU32String());
  {
    // Each field's change would redraw; the record is drawn once, whole.
    const QScopedValueRollback hold(place_.previewHeld, true);
    // A name that reads no record leaves an empty addressee, never the previous person.
    PutAddressRecord(widgets_.addressee, record.value_or(AddressRecord{}));
  }
  refreshPreview_();
  return record.has_value();
}

void BatchRecords::PreviousRecord() {
  QListWidget* list = DrivingList();
  if (list->count() == 0) return;
  const int row = list->currentRow();
  list->setCurrentRow(row == 0 ? list->count() - 1 : row - 1);
}

void BatchRecords::NextRecord() {
  QListWidget* list = DrivingList();
  if (list->count() == 0) return;
  const int row = list->currentRow();
  list->setCurrentRow(row == list->count() - 1 ? 0 : row + 1);
}

bool BatchRecords::SelectBatchEntry(int i) {
  QListWidget* list = DrivingList();
  if (i < 0 || i >= list->count()) return false;
  {
    // The load below runs once whether or not the index changes.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(i);
  }
  return BatchSelectionChanged(list);
}

}  // namespace pk
