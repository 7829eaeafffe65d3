#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "companions/pkadd/book_folders.h"
#include "companions/pkadd/book_store.h"
#include "companions/pkadd/import_dialog.h"
#include "companions/pkadd/record_editor.h"
#include "companions/pkadd/record_table.h"
#include "platform/window_captions.h"

namespace pk {

class Folders;
class KeyMessageChannel;
class MessageBox;
class Processes;

// The services the address book uses, handed in so that tests can script them.
struct BookServices {
  MessageBox& messages;
  Folders& folders;
  Processes& processes;
};

// ♪Kasane, the address book: groups, the records of the chosen group in a table, a record
// editor, printing through the window and the addressees the window hands back.
class KasaneWindow : public QWidget {
 public:
  static inline const QString kCaption = AddressBookCaption();

  KasaneWindow(BookServices services, BookFolders folders, int year, QWidget* parent = nullptr);
  ~KasaneWindow() override;

  // Listens for the window's key messages under the caption; false when another copy does.
  bool ListenForKeys();

  // Groups.
  void AddGroup();
  void DeleteGroup();
  void SelectGroup(int row);
  int CurrentGroup() const;
  // Records.
  void NewRecord();
  bool SaveRecord();
  void DeleteRecord();
  void MoveRecord();
  void UndoLastChange();
  // Hands the ticked records (BatchSource 2) or the record in the editor (0) to the window.
  void PrintGroup();
  void PrintOne();
  // The window's addressee in add5r.sys, shown as a new record of the current group.
  void TakeSendData();
  // The window printed records this book handed over: offers to mark them sent this season.
  void OfferToMarkSent();
  void TakeKeyMessage(const QByteArray& message);
  void ListSavedSenders();
  // Address lists: a CSV or vCard file previewed in ImportDialog and written into a group only
  // when the user confirms; the current group written out as Google CSV or vCard 3.0.
  void ChooseImportFile();
  void ImportFile(const QString& path);
  void ChooseExportFile(bool vcard);
  bool ExportGroup(const QString& path, bool vcard);

  QMenuBar* Menu = nullptr;
  QAction* ImportAction = nullptr;
  QAction* ExportCsvAction = nullptr;
  QAction* ExportVCardAction = nullptr;
  QAction* QuitAction = nullptr;
  QPointer<ImportDialog> Import;

  QListWidget* GroupList = nullptr;
  QPushButton* GroupAdd = nullptr;
  QPushButton* GroupDelete = nullptr;
  QLineEdit* Search = nullptr;
  QComboBox* Order = nullptr;
  QComboBox* StatusShown = nullptr;
  QTableView* Table = nullptr;
  RecordTable* Records = nullptr;
  RecordEditor* Editor = nullptr;
  QPushButton* RecordNew = nullptr;
  QPushButton* RecordSave = nullptr;
  QPushButton* RecordDelete = nullptr;
  QComboBox* MoveTarget = nullptr;
  QPushButton* RecordMove = nullptr;
  QPushButton* PrintTicked = nullptr;
  QPushButton* PrintSingle = nullptr;
  std::array<QListWidget*, 2> SenderLists{};

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildGroups();
  QWidget* BuildRecords();
  QWidget* BuildEditor();
  void BuildMenu();
  void PaintSearchHint();
  void FinishImport();
  // The file that keeps the column mappings the user set for headers no program was known by.
  std::filesystem::path ColumnMemoryFile() const;
  void FillGroups(int select);
  void ReloadRecords(const Text& select);
  void ShowRow(int row);
  void EnableEditing(bool enabled);
  // The group read again after the record of the row left it, and the row that took its place.
  void ShowInPlaceOf(int row);
  // Whether the row shown is a "■" file that cannot be read as a record; the question before it
  // is deleted or moved as a file.
  bool ShowsUnreadable() const;
  bool AskAboutUnreadable(const QString& action);
  // Saves the editor's changes before another record or group is shown; false when it failed.
  bool LeaveRecord();
  void FillMoveTargets();
  void Warn(const QString& text);
  bool StartWindow(const QStringList& arguments);
  void HandToWindow();

  BookServices services_;
  BookFolders folders_;
  BookStore store_;
  // The New Year season the statuses are kept for.
  int year_;
  // Records a print left out for their status, which the user may tick again to print all the
  // same.
  QSet<QString> toldLeftOut_;
  // What the user leaves as it was from one start to the next: the group shown, the order, the
  // columns' widths and each group's ticks, in the program's own settings.
  void RestoreContinuity();
  void KeepContinuity() const;
  // Each group's ticks while another group is shown.
  std::map<int, QSet<QString>> ticks_;
  int shownGroup_ = -1;
  // The copies the last print handed over in a folder of their own, each with the group and file
  // it copies.
  std::map<Text, std::pair<int, Text>> handedCopies_;
  std::unique_ptr<KeyMessageChannel> keys_;
  // The record file in the editor; empty for a record not saved yet.
  Text editing_;
  bool hasRecord_ = false;
  // The add5r.sys lines taken last, so that the same hand-back taken at start is not taken twice.
  std::optional<std::vector<Text>> lastTaken_;
};

}  // namespace pk
