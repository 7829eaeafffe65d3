#pragma once

#include <QWidget>
#include <memory>

#include "caller.h"
#include "core/postal/postal_index.h"
#include "core/postal/postal_store.h"
#include "result_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QThread;

namespace pk {

class MessageBox;

// The postal-code search: a code or part of an address typed above, every match below with its
// code, and the chosen one handed to the window that asked.
class SearchWindow : public QWidget {
  Q_OBJECT

 public:
  SearchWindow(MessageBox& messages, const QString& dataFolder, const QString& packageFolder,
               Caller caller);
  ~SearchWindow() override;

  // Takes Japan Post's files in, tells the user how it went and searches the new lists.
  void Import(const QStringList& files);
  // Whether the whole list has been read; until then only the caller's code is known.
  bool Loaded() const { return !loader_; }

  QLineEdit* search;
  QTableView* results;
  QLabel* status;
  QPushButton* choose;
  QPushButton* importButton;
  QPushButton* closeButton;

 signals:
  // The result has been handed over (or left for Shift+F9): the search's work is done.
  void HandedOver();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadLists();
  void StopLoading();
  void SetProblems(const PostalData& data);
  void SetIndex(std::unique_ptr<PostalIndex> index);
  void RunSearch();
  void ShowFirstResult();
  void Choose();
  void ChooseFiles();

  MessageBox& messages_;
  QString dataFolder_;
  PostalSources sources_;
  Caller caller_;
  std::unique_ptr<PostalIndex> index_;
  std::unique_ptr<QThread> loader_;
  QString problems_;  // what to tell the user of lists too large to read or not there
  ResultModel model_;
};

}  // namespace pk
