#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <vector>

#include "companions/pkadd/book_store.h"

namespace pk {

// The records of one group as the table shows them: a tick for "print this one", the name, its
// reading, the postal code, the address and this year's status; sorted by reading or by postal
// code and filtered by a search text. Rows are the shown records in the shown order.
class RecordTable : public QAbstractTableModel {
 public:
  enum Column { Tick, Name, Reading, PostalCode, Address, Status, ColumnCount };
  enum class Order { Reading, PostalCode };
  // Which records the season's status lets through: all, none marked yet or only received, sent,
  // received, received but not yet answered, in mourning, not to be sent.
  enum class StatusFilter { All, NotSent, Sent, Received, ReceivedNotSent, Mourning, NotToSend };
  // The filter's entries, in the enum's order.
  static QStringList StatusFilterNames();

  explicit RecordTable(int year, QObject* parent = nullptr);

  void SetEntries(std::vector<BookEntry> entries);
  void SetOrder(Order order);
  void SetFilter(const QString& text);
  void SetStatusFilter(StatusFilter filter);

  const BookEntry& EntryAt(int row) const { return entries_[shown_[static_cast<size_t>(row)]]; }
  // The row that shows the file, or -1.
  int RowOf(const Text& file) const;
  // The ticked records among the shown rows, in the table's order, and their files.
  std::vector<const BookEntry*> TickedEntries() const;
  std::vector<Text> TickedFiles() const;
  void SetTicked(int row, bool ticked);
  // The files ticked, and ticks put back, as a group's are kept while another is shown.
  const QSet<QString>& TickedSet() const { return ticked_; }
  void SetTickedSet(const QSet<QString>& files);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  struct Keys {
    QString name, reading, postalCode, address, status, search;
  };
  void Arrange();

  int year_;
  std::vector<BookEntry> entries_;
  std::vector<Keys> keys_;
  std::vector<size_t> shown_;
  QSet<QString> ticked_;
  Order order_ = Order::Reading;
  QString filter_;
  StatusFilter statusFilter_ = StatusFilter::All;
};

// The table's name of a record: both names, or the company when there is no name.
QString RecordName(const BookRecord& record);
// The sorting form of a reading: katakana as hiragana, so that あいうえお order holds for both.
QString ReadingKey(const QString& reading);

}  // namespace pk
