/*
 * Builds the address book window out of three panels: the groups with the sender lists, the
 * records of the chosen group in a table, and the record editor. Loaded groups reach the table
 * through SelectGroup and ReloadRecords. ShowRow puts one row into the editor. Two fields track
 * the editor: editing_ holds the file of the record shown, empty for a new record, and hasRecord_
 * says whether the editor holds anything. Paths that show another record or group first call
 * LeaveRecord, which saves modified typing, and some of them stop when that save fails. Deleting,
 * moving and undoing go through store_ and then reread the group, with ShowInPlaceOf or
 * FillGroups.
 */
#include "companions/pkadd/kasane_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/key_message_channel.h"
#include "platform/message_box.h"
#include "platform/widgets/placeholder_colour.h"

namespace pk {
namespace {

// Turns the store's UTF-32 Text into a QString for the widgets.
QString Q(const Text& text) {
  return QString::fromStdU32String(text);
}

const QString kNewRecordTitle = QStringLiteral("新しい宛先");

}  // namespace

// store_ is built from folders_, not from the moved-from folders parameter; this works only
// because folders_ is declared before store_ and so is initialised first.
KasaneWindow::KasaneWindow(BookServices services, BookFolders folders, int year, QWidget* parent)
    : QWidget(parent),
      services_(services),
      folders_(std::move(folders)),
      store_(folders_.addressBookFolder.toStdString()),
      year_(year) {
  setWindowTitle(kCaption);
  // Records and Editor exist before the Build methods run, because BuildRecords makes Records the
  // table's model and BuildEditor lays out Editor and connects its line edits.
  Records = new RecordTable(year, this);
  Editor = new RecordEditor(year, this);
  auto* layout = new QHBoxLayout(this);
  BuildMenu();
  layout->setMenuBar(Menu);
  // The stretch factors 2, 5 and 3 share any extra width among the groups, records and editor
  // panels.
  layout->addWidget(BuildGroups(), 2);
  layout->addWidget(BuildRecords(), 5);
  layout->addWidget(BuildEditor(), 3);
  resize(1180, 640);
  PaintSearchHint();

  // This shortcut covers the whole window; inside a line edit, eventFilter takes Ctrl+Z only once
  // the field has no undo of its own.
  auto* undo = new QShortcut(QKeySequence::Undo, this);
  connect(undo, &QShortcut::activated, this, &KasaneWindow::UndoLastChange);

  if (!store_.LoadGroups()) Warn(QStringLiteral("グループの一覧を書き込めませんでした"));
  // FillGroups selects row 0 after unblocking the list's signals, so currentRowChanged runs
  // SelectGroup and the first group's records are loaded before RestoreContinuity runs.
  FillGroups(0);
  RestoreContinuity();
  ListSavedSenders();
}

KasaneWindow::~KasaneWindow() = default;

QWidget* KasaneWindow::BuildGroups() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral("グループ"), panel));
  GroupList = new QListWidget(panel);
  // A group is renamed in place; the itemChanged handler below writes the new name to the store.
  GroupList->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
  column->addWidget(GroupList, 3);
  auto* buttons = new QHBoxLayout;
  GroupAdd = new QPushButton(QStringLiteral("追加"), panel);
  GroupDelete = new QPushButton(QStringLiteral("削除"), panel);
  buttons->addWidget(GroupAdd);
  buttons->addWidget(GroupDelete);
  column->addLayout(buttons);
  column->addWidget(new QLabel(QStringLiteral("♪Tovari の差出人"), panel));
  auto* senders = new QTabWidget(panel);
  const QStringList directions = {QStringLiteral("縦書き"), QStringLiteral("横書き")};
  // Tab 0 holds the vertical senders and tab 1 the horizontal ones, matching the k == 0 test in
  // ListSavedSenders.
  for (size_t k = 0; k < SenderLists.size(); ++k) {
    SenderLists[k] = new QListWidget(senders);
    senders->addTab(SenderLists[k], directions[static_cast<int>(k)]);
  }
  column->addWidget(senders, 2);

  connect(GroupAdd, &QPushButton::clicked, this, &KasaneWindow::AddGroup);
  connect(GroupDelete, &QPushButton::clicked, this, &KasaneWindow::DeleteGroup);
  connect(GroupList, &QListWidget::currentRowChanged, this, &KasaneWindow::SelectGroup);
  // The rename is written only when the trimmed name is non-empty and differs from the stored one.
  // FillMoveTargets runs in every case, so the move list shows the current names. FillGroups
  // blocks these signals, so refilling the list never reaches this handler.
  connect(GroupList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int group = item->data(Qt::UserRole).toInt();
    const QString name = item->text().trimmed();
    for (const AddressGroup& known : store_.Groups())
      if (known.number == group && Q(known.name) != name && !name.isEmpty() &&
          !store_.RenameGroup(group, name.toStdU32String()))
        Warn(QStringLiteral("グループの一覧を書き込めませんでした"));
    FillMoveTargets();
  });
  return panel;
}

QWidget* KasaneWindow::BuildRecords() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  Search = new QLineEdit(panel);
  Search->setPlaceholderText(QStringLiteral("検索（名前・よみ・〒・住所）"));
  Search->setClearButtonEnabled(true);
  Order = new QComboBox(panel);
  Order->addItems({QStringLiteral("あいうえお順"), QStringLiteral("郵便番号順")});
  StatusShown = new QComboBox(panel);
  StatusShown->addItems(RecordTable::StatusFilterNames());
  StatusShown->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  StatusShown->setToolTip(QStringLiteral("%1年の状況で絞り込みます").arg(year_));
  top->addWidget(Search, 1);
  top->addWidget(StatusShown);
  top->addWidget(Order);
  column->addLayout(top);

  Table = new QTableView(panel);
  Table->setModel(Records);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->verticalHeader()->hide();
  // Each row is one line of the table's font plus 6 pixels high.
  Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
  // The address takes what the other columns leave, so the tick column never scrolls away.
  Table->horizontalHeader()->setSectionResizeMode(RecordTable::Address, QHeaderView::Stretch);
  const std::pair<int, int> widths[] = {{RecordTable::Tick, 44},
                                        {RecordTable::Name, 120},
                                        {RecordTable::Reading, 110},
                                        {RecordTable::PostalCode, 70},
                                        {RecordTable::Status, 80}};
  for (const auto& [column, width] : widths) Table->setColumnWidth(column, width);
  // The filter lets eventFilter take Enter and Space in the table before the view handles them.
  Table->installEventFilter(this);
  column->addWidget(Table, 1);

  auto* buttons = new QHBoxLayout;
  RecordNew = new QPushButton(QStringLiteral("新規"), panel);
  RecordDelete = new QPushButton(QStringLiteral("削除"), panel);
  MoveTarget = new QComboBox(panel);
  // Its groups come and go and are renamed while the window is open.
  MoveTarget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  RecordMove = new QPushButton(QStringLiteral("へ移動"), panel);
  PrintSingle = new QPushButton(QStringLiteral("一件印刷"), panel);
  PrintTicked = new QPushButton(QStringLiteral("宛名印刷"), panel);
  PrintTicked->setToolTip(QStringLiteral("チェックした宛先を表の順に♪Tovariで印刷します"));
  for (QWidget* button : {static_cast<QWidget*>(RecordNew), static_cast<QWidget*>(RecordDelete),
                          static_cast<QWidget*>(MoveTarget), static_cast<QWidget*>(RecordMove)})
    buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(PrintSingle);
  buttons->addWidget(PrintTicked);
  column->addLayout(buttons);

  // Typing is saved before the filter changes the rows, then the editor's record is looked up
  // again by file, since its row number may have changed.
  connect(Search, &QLineEdit::textChanged, this, [this](const QString& text) {
    LeaveRecord();
    Records->SetFilter(text);
    ShowRow(Records->RowOf(editing_));
  });
  connect(StatusShown, &QComboBox::currentIndexChanged, this, [this](int index) {
    LeaveRecord();
    Records->SetStatusFilter(static_cast<RecordTable::StatusFilter>(index));
    ShowRow(Records->RowOf(editing_));
  });
  // Only the order changes, so the same record stays in the editor; no save is needed first. Index
  // 1 sorts by postal code and anything else by reading.
  connect(Order, &QComboBox::currentIndexChanged, this, [this](int index) {
    Records->SetOrder(index == 1 ? RecordTable::Order::PostalCode : RecordTable::Order::Reading);
    ShowRow(Records->RowOf(editing_));
  });
  connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // An invalid index comes when the selection is cleared, as ShowRow and NewRecord do
            // for a new record.
            if (!current.isValid()) return;
            const Text file = Records->EntryAt(current.row()).file;
            // A row that already holds the editor's record is not shown again, so unsaved typing
            // in it is kept.
            if (file == editing_ && hasRecord_) return;
            LeaveRecord();
            // The row is looked up again by file, because LeaveRecord's save reloads the table and
            // may reorder it.
            ShowRow(Records->RowOf(file));
          });
  connect(RecordNew, &QPushButton::clicked, this, &KasaneWindow::NewRecord);
  connect(RecordDelete, &QPushButton::clicked, this, &KasaneWindow::DeleteRecord);
  connect(RecordMove, &QPushButton::clicked, this, &KasaneWindow::MoveRecord);
  connect(PrintSingle, &QPushButton::clicked, this, &KasaneWindow::PrintOne);
  connect(PrintTicked, &QPushButton::clicked, this, &KasaneWindow::PrintGroup);
  return panel;
}

QWidget* KasaneWindow::BuildEditor() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Editor);
  RecordSave = new QPushButton(QStringLiteral("保存"), panel);
  column->addWidget(RecordSave);
  column->addStretch(1);
  connect(RecordSave, &QPushButton::clicked, this, &KasaneWindow::SaveRecord);
  // Enter in a field saves the record, as the save button does.
  for (QLineEdit* field : Editor->findChildren<QLineEdit*>()) {
    // Every line edit inside the editor is covered, including any nested in its sub-widgets.
    connect(field, &QLineEdit::returnPressed, this, &KasaneWindow::SaveRecord);
    field->installEventFilter(this);
  }
  return panel;
}

void KasaneWindow::FillGroups(int select) {
  // With signals blocked, clearing and refilling the list cannot fire itemChanged or SelectGroup
  // midway.
  QSignalBlocker blocker(GroupList);
  GroupList->clear();
  for (const AddressGroup& group : store_.Groups()) {
    auto* item = new QListWidgetItem(Q(group.name), GroupList);
    item->setData(Qt::UserRole, group.number);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  blocker.unblock();
  // The clamp keeps the selection inside the new list. AddGroup passes the old count: with 3
  // groups it passes 3, the list now holds 4, and row 3 is selected. After deleting row 2 of 3,
  // clamp(2, 0, 1) selects row 1.
  GroupList->setCurrentRow(std::clamp(select, 0, GroupList->count() - 1));
  FillMoveTargets();
}

// Lists every group but the current one, with its number as item data for MoveRecord.
void KasaneWindow::FillMoveTargets() {
  MoveTarget->clear();
  for (const AddressGroup& group : store_.Groups())
    if (group.number != CurrentGroup()) MoveTarget->addItem(Q(group.name), group.number);
}

int KasaneWindow::CurrentGroup() const {
  const QListWidgetItem* item = GroupList->currentItem();
  // Returns 0 when no item is current.
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

void KasaneWindow::SelectGroup(int row) {
  // A row of -1 comes from a cleared or empty list, and then nothing is shown.
  if (row < 0) return;
  LeaveRecord();
  hasRecord_ = false;
  editing_.clear();
  // An empty selection shows the group's first row, or a blank new record when the group has none.
  ReloadRecords({});
  FillMoveTargets();
}

void KasaneWindow::AddGroup() {
  LeaveRecord();
  const auto number = store_.AddGroup(U"新しいグループ");
  if (!number) {
    Warn(QStringLiteral("グループを作れませんでした"));
    return;
  }
  // Passing the old count selects the row after the old last one, so the rename below opens on the
  // added group when it is listed last.
  FillGroups(GroupList->count());
  GroupList->setFocus();
  GroupList->editItem(GroupList->currentItem());
}

void KasaneWindow::DeleteGroup() {
  const QListWidgetItem* item = GroupList->currentItem();
  if (!item) return;
  // The last group is kept, so the list never becomes empty through this button.
  if (GroupList->count() == 1) {
    Warn(QStringLiteral("最後のグループは削除できません"));
    return;
  }
  const QString text = QStringLiteral("グループ「%1」と、その宛先 %2 件を削除しますか？")
                           .arg(item->text())
                           .arg(Records->rowCount());
  if (services_.messages.Show({text, QStringLiteral("削除"), MessageIcon::Exclamation,
                               MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes)
    return;
  // With hasRecord_ false, the SelectGroup that FillGroups triggers finds nothing to save from the
  // deleted group's editor.
  hasRecord_ = false;
  if (!store_.DeleteGroup(CurrentGroup()))
    Warn(QStringLiteral("削除できなかったファイルがあります"));
  FillGroups(GroupList->currentRow());
}

void KasaneWindow::ReloadRecords(const Text& select) {
  // Ticks belong to their group: another group shows its own, and these wait for their return.
  const int group = CurrentGroup();
  // On a switch, the shown group's ticks are stored in ticks_ and the new group's are restored. A
  // group never shown before gets an empty set from operator[]. shownGroup_ starts at -1, so the
  // first load stores nothing.
  if (group != shownGroup_) {
    if (shownGroup_ >= 0) ticks_[shownGroup_] = Records->TickedSet();
    Records->SetEntries(store_.LoadGroup(group));
    Records->SetTickedSet(ticks_[group]);
    shownGroup_ = group;
  } else {
    Records->SetEntries(store_.LoadGroup(group));
  }
  // An empty select means the first row, or -1 for an empty group, which ShowRow turns into a
  // blank new record.
  const int row = select.empty() ? (Records->rowCount() > 0 ? 0 : -1) : Records->RowOf(select);
  ShowRow(row);
}

// Puts the record of the row into the editor and the row into view; -1 empties the editor for a
// new record, which is kept as soon as it is typed into, as one begun with 新規 is.
void KasaneWindow::ShowRow(int row) {
  if (row < 0 || row >= Records->rowCount()) {
    hasRecord_ = true;
    editing_.clear();
    EnableEditing(true);
    Editor->Show({}, kNewRecordTitle);
    Table->clearSelection();
    return;
  }
  const BookEntry& entry = Records->EntryAt(row);
  editing_ = entry.file;
  hasRecord_ = true;
  // An entry without a parsed record disables the editor, so SaveRecord and PrintSingle cannot act
  // on it.
  EnableEditing(entry.record.has_value());
  if (entry.record)
    Editor->Show(*entry.record, QStringLiteral("宛先の編集"));
  else
    Editor->Show({},
                 QStringLiteral("%1 は宛先として読めないため表示できません").arg(Q(entry.file)));
  // Blocking the selection model keeps selectRow and setCurrentIndex from running the table's
  // currentRowChanged handler, which would call LeaveRecord and ShowRow again.
  const QSignalBlocker blocker(Table->selectionModel());
  Table->selectRow(row);
  Table->setCurrentIndex(Records->index(row, RecordTable::Name));
  Table->scrollTo(Records->index(row, RecordTable::Name));
}

// A record that cannot be read is shown but can be neither edited nor printed; it can still be
// deleted or moved as a file.
void KasaneWindow::EnableEditing(bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(Editor), static_cast<QWidget*>(RecordSave),
                           static_cast<QWidget*>(PrintSingle)})
    control->setEnabled(enabled);
}

void KasaneWindow::ShowInPlaceOf(int row) {
  // hasRecord_ is false while the group is reread, so any LeaveRecord reached during the reload
  // saves nothing.
  hasRecord_ = false;
  Records->SetEntries(store_.LoadGroup(CurrentGroup()));
  // The row that took the removed one's place is shown. With 5 rows and row 4 removed, min(4, 3)
  // shows row 3; an emptied group gives min(0, -1) = -1, a blank new record.
  ShowRow(std::min(row, Records->rowCount() - 1));
}

bool KasaneWindow::ShowsUnreadable() const {
  const int row = Records->RowOf(editing_);
  // True only when the editor holds a file that is still in the table and whose entry has no
  // parsed record.
  return hasRecord_ && !editing_.empty() && row >= 0 && !Records->EntryAt(row).record;
}

bool KasaneWindow::AskAboutUnreadable(const QString& action) {
  const QString text =
      QStringLiteral(
          "%1 は宛先として読めないファイルです。中身を見ずに、ファイルのまま%2か？\n"
          "この操作は元に戻せません。")
          .arg(Q(editing_), action);
  return services_.messages.Show({text, kCaption, MessageIcon::Exclamation, MessageButtons::YesNo,
                                  MessageAnswer::No}) == MessageAnswer::Yes;
}

void KasaneWindow::NewRecord() {
  // A failed save of the current typing keeps it on screen instead of clearing it.
  if (!LeaveRecord()) return;
  hasRecord_ = true;
  editing_.clear();
  EnableEditing(true);
  Editor->Show({}, kNewRecordTitle);
  Table->clearSelection();
  Editor->Text1[4]->setFocus();
}

bool KasaneWindow::SaveRecord() {
  // A disabled editor means an unreadable file is shown, and nothing is written over it.
  if (!hasRecord_ || !Editor->isEnabled()) return false;
  // With editing_ empty the store creates a file; the name it returns is then the one edited and
  // reselected.
  const auto name = store_.SaveRecord(CurrentGroup(), editing_, Editor->Edited());
  if (!name) {
    Warn(QStringLiteral("宛先を保存できませんでした。入力した内容は画面に残っています"));
    return false;
  }
  Editor->SetModified(false);
  editing_ = *name;
  ReloadRecords(*name);
  return true;
}

bool KasaneWindow::LeaveRecord() {
  if (!hasRecord_ || !Editor->IsModified()) return true;
  return SaveRecord();
}

// The unreadable case is tested first, because the editor is disabled there and the check below
// would return at once.
void KasaneWindow::DeleteRecord() {
  if (ShowsUnreadable()) {
    if (!AskAboutUnreadable(QStringLiteral("削除します"))) return;
    // The row is taken before deletion so that ShowInPlaceOf can show the row that moved into its
    // place. The group is reread even after a failure.
    const int row = Records->RowOf(editing_);
    if (!store_.DeleteUnreadable(CurrentGroup(), editing_))
      Warn(QStringLiteral("削除できませんでした"));
    ShowInPlaceOf(row);
    return;
  }
  if (!hasRecord_ || editing_.empty() || !Editor->isEnabled()) return;
  const QString text = QStringLiteral("%1 を削除しますか？").arg(RecordName(Editor->Edited()));
  if (services_.messages.Show({text, QStringLiteral("削除"), MessageIcon::Exclamation,
                               MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes)
    return;
  const int row = Records->RowOf(editing_);
  if (!store_.DeleteRecord(CurrentGroup(), editing_)) {
    Warn(QStringLiteral("削除できませんでした"));
    return;
  }
  // The deleted record's typing is marked unmodified, so no later LeaveRecord writes it back.
  Editor->SetModified(false);
  ShowInPlaceOf(row);
}

void KasaneWindow::MoveRecord() {
  // An empty move list, as with only one group, leaves nothing to move to.
  if (MoveTarget->currentIndex() < 0) return;
  const int to = MoveTarget->currentData().toInt();
  if (ShowsUnreadable()) {
    if (!AskAboutUnreadable(QStringLiteral("「%1」へ移します").arg(MoveTarget->currentText())))
      return;
    const int row = Records->RowOf(editing_);
    if (!store_.MoveUnreadable(CurrentGroup(), editing_, to))
      Warn(QStringLiteral("移動できませんでした"));
    ShowInPlaceOf(row);
    return;
  }
  if (!hasRecord_ || editing_.empty() || !Editor->isEnabled()) return;
  // The typing is saved before the move so that the file moved holds it. The row is read
  // afterwards because that save reloads the table.
  if (!LeaveRecord()) return;
  const int row = Records->RowOf(editing_);
  if (!store_.MoveRecord(CurrentGroup(), editing_, to)) {
    Warn(QStringLiteral("移動できませんでした"));
    return;
  }
  ShowInPlaceOf(row);
}

void KasaneWindow::UndoLastChange() {
  // Unsaved typing is given up first; a saved change is taken back from the files.
  if (hasRecord_ && Editor->IsModified()) {
    const int row = Records->RowOf(editing_);
    // With hasRecord_ false, ShowRow shows the row's stored record again in place of the typing.
    hasRecord_ = false;
    ShowRow(row);
    return;
  }
  if (!store_.CanUndo()) {
    // The changes of a session are kept for it alone; after a restart there is nothing to take.
    services_.messages.Show({QStringLiteral("元に戻せる変更はありません。プログラムを閉じる前の変更"
                                            "（読み込みを含む）は、起動し直すと元に戻せません"),
                             kCaption, MessageIcon::Information, MessageButtons::Ok});
    return;
  }
  // The file name is kept so the record can be reselected after the groups and records are reread.
  const Text current = editing_;
  if (!store_.Undo()) Warn(QStringLiteral("元に戻せなかったファイルがあります"));
  const int group = GroupList->currentRow();
  // hasRecord_ is false so the SelectGroup that FillGroups triggers saves nothing. FillGroups then
  // shows the group's first row, and ShowRow reselects the kept record.
  hasRecord_ = false;
  FillGroups(group);
  ShowRow(Records->RowOf(current));
}

void KasaneWindow::ListSavedSenders() {
  for (size_t k = 0; k < SenderLists.size(); ++k) {
    const QString folder =
        QString::fromStdString(SenderFolder(folders_.addressBookFolder.toStdString(), k == 0));
    SenderLists[k]->clear();
    SenderLists[k]->addItems(QDir(folder).entryList(QDir::Files, QDir::Name));
  }
}

void KasaneWindow::Warn(const QString& text) {
  services_.messages.Show({text, kCaption, MessageIcon::Exclamation, MessageButtons::Ok});
}

bool KasaneWindow::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+Z in a field takes back its typing first, then the last saved change.
  if (auto* field = qobject_cast<QLineEdit*>(watched);
      field && event->type() == QEvent::KeyPress && !field->isUndoAvailable() &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
    UndoLastChange();
    return true;
  }
  if (watched == Table && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int row = Table->currentIndex().row();
    // Enter needs a current row. It puts the caret into the editor's field Text1[4] with its text
    // selected, and returning true keeps the table from acting on the key.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && row >= 0) {
      // Enter opens the record for editing.
      Editor->Text1[4]->setFocus();
      Editor->Text1[4]->selectAll();
      return true;
    }
    if (key->key() == Qt::Key_Space && row >= 0) {
      // The tick is read as the check state of the row's Tick column and flipped.
      const bool ticked =
          Records->data(Records->index(row, RecordTable::Tick), Qt::CheckStateRole).toInt() ==
          Qt::Checked;
      Records->SetTicked(row, !ticked);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The search hint in the theme's colours, readable on a dark theme's field too.
void KasaneWindow::PaintSearchHint() {
  // A fresh palette sets only the placeholder colour, leaving the field's other colours to the
  // widget's inherited palette.
  QPalette colours;
  colours.setColor(QPalette::PlaceholderText, ReadablePlaceholder(QApplication::palette(Search)));
  Search->setPalette(colours);
}

void KasaneWindow::changeEvent(QEvent* event) {
  // Sender files saved while another window was active are listed again when this window becomes
  // active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ListSavedSenders();
  // The search field holds its hint's colour of its own: it follows the desktop's theme here.
  if (event->type() == QEvent::PaletteChange) PaintSearchHint();
  QWidget::changeEvent(event);
}

void KasaneWindow::closeEvent(QCloseEvent* event) {
  // What was typed is saved on the way out; a failed save keeps the window open.
  if (!LeaveRecord()) {
    event->ignore();
    return;
  }
  // The continuity state is kept only once the close is sure to go ahead.
  KeepContinuity();
  event->accept();
}

}  // namespace pk
