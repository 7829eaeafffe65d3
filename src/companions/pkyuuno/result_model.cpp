#include "result_model.h"

#include "core/text/text.h"

namespace pk {
namespace {

QString ToQString(const Text& text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ResultModel::Show(const PostalIndex* index, std::vector<size_t> rows) {
  beginResetModel();
  index_ = index;
  rows_ = std::move(rows);
  endResetModel();
}

const PostalEntry* ResultModel::EntryAt(int row) const {
  if (!index_ || row < 0 || static_cast<size_t>(row) >= rows_.size()) return nullptr;
  return &index_->entries()[rows_[static_cast<size_t>(row)]];
}

int ResultModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  const PostalEntry* entry = EntryAt(index.row());
  if (!entry || role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case CodeColumn:
      return ToQString(FormatPostalCode(entry->code));
    case AddressColumn:
      return ToQString(entry->address);
    case BusinessColumn:
      return ToQString(entry->business);
    default:
      return {};
  }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case CodeColumn:
      return QStringLiteral("郵便番号");
    case AddressColumn:
      return QStringLiteral("住所");
    case BusinessColumn:
      return QStringLiteral("事業所");
    default:
      return {};
  }
}

}  // namespace pk
