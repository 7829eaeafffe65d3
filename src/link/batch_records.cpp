#include "link/batch_records.h"

#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "app/control_values.h"
#include "app/form1.h"

namespace pk {

void PutAddressRecord(Form1& form, const AddressRecord& record) {
  for (size_t k = 0; k < record.Text1.size(); ++k)
    form.Text1[k]->setText(ToQString(record.Text1[k]));
  for (size_t h = 0; h < record.ComboKeisyou.size(); ++h)
    form.ComboKeisyou[h]->setCurrentText(ToQString(record.ComboKeisyou[h]));
}

QListWidget* Form1::DrivingList() const {
  return BatchSource == 1 ? FileG : ListNarabi;
}

bool Form1::BatchSelectionChanged(QListWidget* list) {
  const int index = list->currentRow();
  if (index < 0) return false;
  const bool loaded = LoadBatchRecord(list->item(index)->text());
  LabelF15->setText(QStringLiteral("プレビュー：%1/%2").arg(index + 1).arg(FileG->count()));
  return loaded;
}

bool Form1::LoadBatchRecord(const QString& name) {
  const auto record = ReadAddressRecord(ToPath(FileGPath), name.toStdU32String());
  {
    // Each field's change would redraw; the record is drawn once, whole.
    const QScopedValueRollback hold(previewHeld_, true);
    // A name that reads no record leaves an empty addressee, never the previous person.
    PutAddressRecord(*this, record.value_or(AddressRecord{}));
  }
  RefreshPreview();
  return record.has_value();
}

void Form1::PreviousRecord() {
  QListWidget* list = DrivingList();
  if (list->count() == 0) return;
  const int row = list->currentRow();
  list->setCurrentRow(row == 0 ? list->count() - 1 : row - 1);
}

void Form1::NextRecord() {
  QListWidget* list = DrivingList();
  if (list->count() == 0) return;
  const int row = list->currentRow();
  list->setCurrentRow(row == list->count() - 1 ? 0 : row + 1);
}

bool Form1::SelectBatchEntry(int i) {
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
