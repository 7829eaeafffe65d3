#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/postal/postal_index.h"

namespace pk {

// The entries a search found, as rows of code, address and business; the text is made only for
// the rows on screen, so a search that finds thousands lists them at once.
class ResultModel : public QAbstractTableModel {
 public:
  enum Column { CodeColumn, AddressColumn, BusinessColumn, ColumnCount };

  explicit ResultModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void Show(const PostalIndex* index, std::vector<size_t> rows);
  const PostalEntry* EntryAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const PostalIndex* index_ = nullptr;
  std::vector<size_t> rows_;
};

}  // namespace pk
