// What the address book keeps of its window from one start to the next.
#include <QHeaderView>
#include <QSettings>

#include "companions/pkadd/kasane_window.h"
#include "platform/folders.h"
#include "platform/own_settings.h"

namespace pk {
namespace {

const QString kGroupKey = QStringLiteral("Kasane/Group");
const QString kOrderKey = QStringLiteral("Kasane/Order");
const QString kColumnsKey = QStringLiteral("Kasane/Columns");
const QString kTicksKey = QStringLiteral("Kasane/Ticks/%1");

}  // namespace

void KasaneWindow::RestoreContinuity() {
  const QSettings settings(OwnSettingsFile(), QSettings::IniFormat);
  for (const AddressGroup& group : store_.Groups()) {
    const QStringList files = settings.value(kTicksKey.arg(group.number)).toStringList();
    if (!files.isEmpty()) ticks_[group.number] = QSet<QString>(files.begin(), files.end());
  }
  const QVariantList widths = settings.value(kColumnsKey).toList();
  for (int column = 0; column < widths.size() && column < RecordTable::ColumnCount; ++column)
    if (const int width = widths[column].toInt(); width > 0 && column != RecordTable::Address)
      Table->setColumnWidth(column, width);
  Order->setCurrentIndex(std::clamp(settings.value(kOrderKey).toInt(), 0, Order->count() - 1));
  // The group shown now takes its ticks before the one shown last, by its number, if it is still
  // there, takes its place with its own.
  Records->SetTickedSet(ticks_[CurrentGroup()]);
  const int group = settings.value(kGroupKey, -1).toInt();
  for (int row = 0; row < GroupList->count(); ++row)
    if (GroupList->item(row)->data(Qt::UserRole).toInt() == group) GroupList->setCurrentRow(row);
}

void KasaneWindow::KeepContinuity() const {
  std::map<int, QSet<QString>> ticks = ticks_;
  ticks[CurrentGroup()] = Records->TickedSet();
  for (const AddressGroup& group : store_.Groups()) {
    const QSet<QString>& files = ticks[group.number];
    QStringList sorted(files.begin(), files.end());
    sorted.sort();
    StoreOwnSetting(kTicksKey.arg(group.number), sorted);
  }
  QVariantList widths;
  for (int column = 0; column < RecordTable::ColumnCount; ++column)
    widths << Table->columnWidth(column);
  StoreOwnSetting(kColumnsKey, widths);
  StoreOwnSetting(kOrderKey, Order->currentIndex());
  StoreOwnSetting(kGroupKey, CurrentGroup());
}

}  // namespace pk
