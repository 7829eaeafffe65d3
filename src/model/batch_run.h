#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace pk {

class MessageBox;
class PrintDocument;

enum class BatchOutcome { Printed, Stopped, Failed };

// What a batch print works through: the group's records in the driving list's order.
struct BatchRun {
  int groupCount = 0;
  // The driving list's entry i, or nothing past its end.
  std::function<std::optional<QString>(int)> entry;
  // Loads entry i as the card to print; false when it read no record.
  std::function<bool(int)> load;
  // Sets up the page once the range is known good, for that many records.
  std::function<void(int)> setUp;
  // Prints the loaded card's copies.
  std::function<void()> printCard;
  // Called before each record with the count done so far.
  std::function<void(int)> advance;
};

// Where a batch goes: a page break between records, whether anything was begun (a page drawn, or
// a failure met), and the end of the document, false when it could not be written.
struct BatchDocument {
  std::function<void()> newPage;
  std::function<bool()> begun;
  std::function<bool()> end;
};

// Records first to last (counted from 1) of the run on the document, `copies` of each; a refused
// range, an empty group or a run that leaves cards unprinted says so.
BatchOutcome PrintBatchRecords(const BatchDocument& document, const BatchRun& run, int copies,
                               double first, double last, MessageBox& messages,
                               const QString& caption);
// The same on one document of `printer`.
BatchOutcome PrintBatchRecords(PrintDocument& printer, const BatchRun& run, int copies,
                               double first, double last, MessageBox& messages,
                               const QString& caption);

}  // namespace pk
