/*
 * A postal-code search window. The constructor builds the widgets, wires them and calls LoadLists.
 * LoadLists looks up a typed code at once, then reads and indexes the whole list on a worker
 * thread, whose result reaches SetIndex through the event loop. Each SetIndex reruns RunSearch,
 * which fills model_ and the status line. eventFilter moves keys between the field and the table,
 * Choose hands the current entry over, and Import brings in new files and reloads.
 */
#include "search_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include "hand_over.h"
#include "list_import.h"
#include "platform/message_box.h"

namespace pk {
namespace {

// Shown by RunSearch whenever the query's kind is None.
const QString kPrompt = QStringLiteral("郵便番号（3桁以上）か住所の一部を入力してください");

}  // namespace

SearchWindow::SearchWindow(MessageBox& messages, const QString& dataFolder,
                           const QString& packageFolder, Caller caller)
    : search(new QLineEdit),
      results(new QTableView),
      status(new QLabel),
      choose(new QPushButton(QStringLiteral("入力する"))),
      importButton(new QPushButton(QStringLiteral("データ更新..."))),
      closeButton(new QPushButton(QStringLiteral("閉じる"))),
      messages_(messages),
      dataFolder_(dataFolder),
      sources_(PostalSourcesFor(dataFolder.toStdString(), packageFolder.toStdString())),
      caller_(std::move(caller)) {
  setWindowTitle(kKazeyomiCaption);
  resize(680, 440);

  search->setPlaceholderText(QStringLiteral("例: 920-0962、金沢市広坂"));
  search->installEventFilter(this);
  results->setModel(&model_);
  results->setSelectionBehavior(QAbstractItemView::SelectRows);
  results->setSelectionMode(QAbstractItemView::SingleSelection);
  results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without this, Tab would move between cells instead of leaving the table.
  results->setTabKeyNavigation(false);
  results->installEventFilter(this);
  results->setWordWrap(false);
  results->verticalHeader()->hide();
  // Rows are the font height plus 6 pixels, so a long result list stays compact.
  results->verticalHeader()->setDefaultSectionSize(results->fontMetrics().height() + 6);
  results->horizontalHeader()->setStretchLastSection(true);
  results->setColumnWidth(ResultModel::CodeColumn, 90);
  results->setColumnWidth(ResultModel::AddressColumn, 330);
  status->setWordWrap(true);

  auto* prompt = new QLabel(QStringLiteral("郵便番号・住所(&S)"));
  prompt->setBuddy(search);
  auto* top = new QHBoxLayout;
  top->addWidget(prompt);
  top->addWidget(search, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(importButton);
  buttons->addStretch(1);
  buttons->addWidget(choose);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(results, 1);
  layout->addWidget(status);
  layout->addLayout(buttons);

  connect(search, &QLineEdit::textChanged, this, &SearchWindow::RunSearch);
  connect(results, &QAbstractItemView::activated, this, &SearchWindow::Choose);
  connect(results->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { choose->setEnabled(current.isValid()); });
  connect(choose, &QPushButton::clicked, this, &SearchWindow::Choose);
  connect(importButton, &QPushButton::clicked, this, &SearchWindow::ChooseFiles);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

  // textChanged is already connected, so this runs RunSearch with no index and an empty list;
  // LoadLists then reads this text to decide whether to look the code up first.
  search->setText(caller_.code);
  LoadLists();
  // Any rows here come from the code lookup in LoadLists, because the worker's result arrives
  // later through the event loop.
  if (model_.rowCount() > 0)
    ShowFirstResult();
  else
    search->setFocus();
}

SearchWindow::~SearchWindow() {
  // A QThread must not be destroyed while it runs, so the window waits for the reading to end.
  StopLoading();
}

void SearchWindow::StopLoading() {
  if (!loader_) return;
  // Blocks until the worker returns; clearing loader_ afterwards makes Loaded() true and stops
  // RunSearch from reporting that data is still loading.
  loader_->wait();
  loader_.reset();
}

// The caller's code is looked up at once; the whole list, which an address search needs, is read
// and indexed meanwhile on a thread of its own, so the window answers from the first moment.
void SearchWindow::LoadLists() {
  // A reload during a reading waits for the old thread, whose finished signal is then ignored by
  // the check below.
  StopLoading();
  const PostalQuery query = ReadPostalQuery(search->text().toStdU32String());
  if (query.kind == PostalQuery::Kind::Code) {
    // Only the entries of these digits are read, which is quick enough to do before the window
    // shows.
    PostalData first = LoadPostalData(sources_, query.digits);
    SetProblems(first);
    SetIndex(std::make_unique<PostalIndex>(std::move(first.entries)));
  }
  // Shared pointers let the worker's results outlive its lambda and reach the finished handler;
  // sources_ is copied so the thread never touches the window.
  auto whole = std::make_shared<PostalData>();
  auto index = std::make_shared<std::unique_ptr<PostalIndex>>();
  loader_.reset(QThread::create([sources = sources_, whole, index] {
    *whole = LoadPostalData(sources);
    *index = std::make_unique<PostalIndex>(std::move(whole->entries));
  }));
  connect(loader_.get(), &QThread::finished, this, [this, thread = loader_.get(), whole, index] {
    // A reading that was given up for a newer one has nothing to say.
    if (loader_.get() != thread) return;
    // The thread has ended, so the wait returns at once; clearing loader_ before SetIndex lets
    // RunSearch report "not found" instead of "loading".
    StopLoading();
    SetProblems(*whole);
    SetIndex(std::move(*index));
  });
  loader_->start();
}

void SearchWindow::SetProblems(const PostalData& data) {
  QStringList lines;
  for (const std::filesystem::path& file : data.tooLarge)
    lines << QString::fromStdString(TooLargeListMessage(file));
  if (!data.townsMissing.empty())
    lines << QStringLiteral(
                 "郵便番号データがありません: %1\n"
                 "Debian のパッケージ skkdic-extra を入れるか、「データ更新」で日本郵便の "
                 "utf_all.csv または KEN_ALL.CSV を取り込んでください。")
                 .arg(QString::fromStdString(data.townsMissing.string()));
  // Replaced on every call, so problems_ is empty once a reading reports no trouble.
  problems_ = lines.join(u'\n');
}

// A new index shows the same search again, with the cursor on the same row.
void SearchWindow::SetIndex(std::unique_ptr<PostalIndex> index) {
  // Taken before the model is cleared, because clearing resets the current index.
  const int row = results->currentIndex().row();
  // The model holds a raw pointer to the index, so it is emptied before the old index is
  // destroyed.
  model_.Show(nullptr, {});
  index_ = std::move(index);
  RunSearch();
  // The new list may be shorter; a row beyond its end is dropped.
  if (row >= 0 && row < model_.rowCount())
    results->setCurrentIndex(model_.index(row, ResultModel::CodeColumn));
}

void SearchWindow::RunSearch() {
  const PostalQuery query = ReadPostalQuery(search->text().toStdU32String());
  // With no index yet, the list stays empty.
  model_.Show(index_.get(), index_ ? index_->Search(query) : std::vector<size_t>{});
  choose->setEnabled(false);
  QString text;
  // The prompt wins over results, results over the loading note, and "not found" is shown only
  // when nothing is loading.
  if (query.kind == PostalQuery::Kind::None)
    text = kPrompt;
  else if (model_.rowCount() > 0)
    text = QStringLiteral("%1 件　↓で選んで Enter で入力します").arg(model_.rowCount());
  else if (loader_)
    text = QStringLiteral("郵便番号データを読み込んでいます...");
  else
    text = QStringLiteral("見つかりません");
  // A list that could not be read is named above whatever the search found in the others.
  status->setText(problems_.isEmpty() ? text : problems_ + u'\n' + text);
  // The whole status turns red while any list has a problem.
  status->setStyleSheet(problems_.isEmpty() ? QString() : QStringLiteral("color: #b00000"));
}

void SearchWindow::ShowFirstResult() {
  results->setFocus();
  results->setCurrentIndex(model_.index(0, ResultModel::CodeColumn));
}

// From the search field, Down goes to the list; Enter takes a single match at once and
// otherwise goes to the list, where the user picks one of several. Typing in the list goes on in
// the search field, and Up from the first row goes back there.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // With an empty list, these keys stay with the field.
  if (watched == search && model_.rowCount() > 0) {
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ShowFirstResult();
      // Down only moves to the list; Enter with exactly one match also chooses it, so a unique
      // code is entered in one keystroke.
      if (key->key() != Qt::Key_Down && model_.rowCount() == 1) Choose();
      return true;
    }
  }
  if (watched == results) {
    // Typing is printable text without Ctrl or Alt, or Backspace; other keys such as arrows and
    // Enter stay with the table.
    const bool typing = (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                         !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) ||
                        key->key() == Qt::Key_Backspace;
    // Row -1, with no current row, also counts as the top.
    const bool leaving = key->key() == Qt::Key_Up && results->currentIndex().row() <= 0;
    if (typing || leaving) {
      search->setFocus();
      // The same key event is sent on, so the character lands in the field.
      if (typing) QApplication::sendEvent(search, event);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SearchWindow::Choose() {
  const PostalEntry* entry = model_.EntryAt(results->currentIndex().row());
  // With no current row there is nothing to hand over.
  if (!entry) return;
  const HandOverOutcome outcome =
      HandOver(*entry, caller_.caption, dataFolder_, messages_, [this] { hide(); });
  // On any other outcome the window stays open, so the user can try again.
  if (outcome == HandOverOutcome::Delivered || outcome == HandOverOutcome::CallerGone) {
    close();
    emit HandedOver();
  }
}

void SearchWindow::ChooseFiles() {
  const QStringList files = QFileDialog::getOpenFileNames(
      this, QStringLiteral("日本郵便の郵便番号データ（utf_all.csv、KEN_ALL.CSV、JIGYOSYO.CSV）"),
      QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
      QStringLiteral("郵便番号データ (*.csv *.CSV);;すべてのファイル (*)"));
  if (!files.isEmpty()) Import(files);
}

void SearchWindow::Import(const QStringList& files) {
  const ListImport import = ImportJapanPostFiles(files, sources_);
  // Lists are reloaded only when the import changed something; the report is shown either way,
  // with a warning icon when nothing changed.
  if (import.changed) LoadLists();
  messages_.Show({import.report, kKazeyomiCaption,
                  import.changed ? MessageIcon::Information : MessageIcon::Exclamation,
                  MessageButtons::Ok});
}

}  // namespace pk
