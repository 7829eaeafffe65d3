#include "companions/pkadd/record_table.h"

#include <algorithm>

namespace pk {
namespace {

QString Q(const Text& text) {
  return QString::fromStdU32String(text);
}

const QString kUnreadable = QStringLiteral("（読めない記録）");

}  // namespace

QString RecordName(const BookRecord& record) {
  const QString names =
      QStringList{Q(record.address.Text1[4]), Q(record.address.Text1[5])}.join(u'　').trimmed();
  return names.isEmpty() ? Q(record.Field(BookField::Company)) : names;
}

QString ReadingKey(const QString& reading) {
  QString key = reading;
  for (QChar& c : key)
    if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6) c = QChar(c.unicode() - 0x60);
  return key;
}

RecordTable::RecordTable(int year, QObject* parent) : QAbstractTableModel(parent), year_(year) {}

void RecordTable::SetEntries(std::vector<BookEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  keys_.clear();
  keys_.reserve(entries_.size());
  QSet<QString> present;
  for (const BookEntry& entry : entries_) {
    Keys keys;
    present.insert(Q(entry.file));
    if (!entry.record) {
      keys.name = kUnreadable;
      keys.address = Q(entry.file);
    } else {
      const BookRecord& record = *entry.record;
      keys.name = RecordName(record);
      keys.reading =
          QStringList{Q(record.Field(BookField::Reading1)), Q(record.Field(BookField::Reading2))}
              .join(u'　')
              .trimmed();
      if (keys.reading.isEmpty()) keys.reading = Q(record.Field(BookField::CompanyReading));
      keys.postalCode = Q(record.address.Text1[0]);
      keys.address = Q(record.address.Text1[1] + record.address.Text1[2] + record.address.Text1[3]);
      if (const auto status = record.status.find(year_); status != record.status.end())
        keys.status = Q(status->second);
    }
    keys.search = QStringList{keys.name, ReadingKey(keys.reading), keys.postalCode, keys.address,
                              Q(entry.record ? entry.record->Field(BookField::Company) : Text())}
                      .join(u'\n');
    keys_.push_back(std::move(keys));
  }
  ticked_.intersect(present);
  Arrange();
  endResetModel();
}

QStringList RecordTable::StatusFilterNames() {
  return {QStringLiteral("すべての状況"),
          QStringLiteral("未送付"),
          QStringLiteral("送付済"),
          QStringLiteral("受取済"),
          QStringLiteral("受け取ったが未送付"),
          QStringLiteral("喪中"),
          QStringLiteral("送付しない")};
}

void RecordTable::SetStatusFilter(StatusFilter filter) {
  if (filter == statusFilter_) return;
  beginResetModel();
  statusFilter_ = filter;
  Arrange();
  endResetModel();
}

void RecordTable::SetTickedSet(const QSet<QString>& files) {
  QSet<QString> present;
  for (const BookEntry& entry : entries_) present.insert(Q(entry.file));
  ticked_ = files & present;
  if (!shown_.empty())
    emit dataChanged(index(0, Tick), index(static_cast<int>(shown_.size()) - 1, Tick),
                     {Qt::CheckStateRole});
}

void RecordTable::SetOrder(Order order) {
  if (order == order_) return;
  beginResetModel();
  order_ = order;
  Arrange();
  endResetModel();
}

void RecordTable::SetFilter(const QString& text) {
  if (text == filter_) return;
  beginResetModel();
  filter_ = text;
  Arrange();
  endResetModel();
}

namespace {

// Whether a record of the status passes the filter; "送受済" is both sent and received.
bool Passes(RecordTable::StatusFilter filter, const QString& status) {
  using Filter = RecordTable::StatusFilter;
  const bool sent = status == QStringLiteral("送付済") || status == QStringLiteral("送受済");
  const bool received = status == QStringLiteral("受取済") || status == QStringLiteral("送受済");
  switch (filter) {
    case Filter::All:
      return true;
    case Filter::NotSent:
      return status.isEmpty() || status == QStringLiteral("受取済");
    case Filter::Sent:
      return sent;
    case Filter::Received:
      return received;
    case Filter::ReceivedNotSent:
      return received && !sent;
    case Filter::Mourning:
      return status == QStringLiteral("喪中");
    case Filter::NotToSend:
      return status == QStringLiteral("送付しない");
  }
  return true;
}

}  // namespace

// Unreadable records come last; ties keep the folder's order.
void RecordTable::Arrange() {
  shown_.clear();
  const QString needle = ReadingKey(filter_.trimmed());
  for (size_t i = 0; i < entries_.size(); ++i)
    if ((needle.isEmpty() || keys_[i].search.contains(needle, Qt::CaseInsensitive)) &&
        (statusFilter_ == StatusFilter::All ||
         (entries_[i].record && Passes(statusFilter_, keys_[i].status))))
      shown_.push_back(i);
  std::vector<QString> sortKeys(entries_.size());
  for (size_t i : shown_) {
    const Keys& keys = keys_[i];
    sortKeys[i] = order_ == Order::Reading
                      ? ReadingKey(keys.reading.isEmpty() ? keys.name : keys.reading)
                      : keys.postalCode;
  }
  std::stable_sort(shown_.begin(), shown_.end(), [&](size_t a, size_t b) {
    const bool readableA = entries_[a].record.has_value();
    const bool readableB = entries_[b].record.has_value();
    if (readableA != readableB) return readableA;
    return sortKeys[a] < sortKeys[b];
  });
}

int RecordTable::RowOf(const Text& file) const {
  for (size_t row = 0; row < shown_.size(); ++row)
    if (entries_[shown_[row]].file == file) return static_cast<int>(row);
  return -1;
}

std::vector<const BookEntry*> RecordTable::TickedEntries() const {
  std::vector<const BookEntry*> ticked;
  for (size_t i : shown_)
    if (entries_[i].record && ticked_.contains(Q(entries_[i].file))) ticked.push_back(&entries_[i]);
  return ticked;
}

std::vector<Text> RecordTable::TickedFiles() const {
  std::vector<Text> files;
  for (const BookEntry* entry : TickedEntries()) files.push_back(entry->file);
  return files;
}

void RecordTable::SetTicked(int row, bool ticked) {
  setData(index(row, Tick), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

int RecordTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RecordTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const size_t i = shown_[static_cast<size_t>(index.row())];
  const Keys& keys = keys_[i];
  if (role == Qt::CheckStateRole && index.column() == Tick && entries_[i].record)
    return ticked_.contains(Q(entries_[i].file)) ? Qt::Checked : Qt::Unchecked;
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Name:
      return keys.name;
    case Reading:
      return keys.reading;
    case PostalCode:
      return keys.postalCode;
    case Address:
      return keys.address;
    case Status:
      return keys.status;
    default:
      return {};
  }
}

QVariant RecordTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const QStringList captions = {QStringLiteral("印刷"), QStringLiteral("名前"),
                                       QStringLiteral("よみ"), QStringLiteral("〒"),
                                       QStringLiteral("住所"), QStringLiteral("状況")};
  return captions.value(section);
}

Qt::ItemFlags RecordTable::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == Tick && EntryAt(index.row()).record)
    flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool RecordTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || index.column() != Tick || !EntryAt(index.row()).record)
    return false;
  const QString file = Q(EntryAt(index.row()).file);
  if (value.toInt() == Qt::Checked)
    ticked_.insert(file);
  else
    ticked_.remove(file);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

}  // namespace pk
