#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "link/batch_records.h"
#include "model/card_session.h"
#include "print/batch_print.h"
#include "print/print_job.h"
#include "support/address_book_files.h"

namespace pk {

// The card's session with the print run and the batch, and the few widgets they drive, with no
// window: the record caption of the batch panel and the window the progress stands over. Counts
// what the window would be asked to do: show the card, redraw the preview.
struct PrintWorld : AddressBookFiles {
  // The program's start with no hand-over.
  void Start() { session.StartUp(); }
  // The address book's start with a hand-over of batch source `source` from group 3.
  void StartBatch(int source = 1) {
    WriteHandOver(source, 3, Record("渡された人"));
    Start();
    session.ReceiveHandOver({});
    records.ShowCurrentRecord();
  }
  QString Addressee(size_t k) const {
    return QString::fromStdU32String(session.State().entry.Text1[k]);
  }

  CardSession session{world.services};
  QWidget window;
  QLabel caption{QStringLiteral("プレビュー")};  // as the batch panel starts
  int shown = 0;
  BatchRecords records{session, caption, [this] { ++shown; }};
  int adjustmentsTaken = 0;
  PrintJob job{world.services, session, [this] { ++adjustmentsTaken; }};
  bool batchPrinting = false;
  int redrawn = 0;
  QStringList printedFiles;
  BatchPrint batch{window,
                   world.services,
                   session,
                   records,
                   job,
                   batchPrinting,
                   [this] { ++redrawn; },
                   [this](const QStringList& printed) { printedFiles = printed; }};
};

}  // namespace pk
