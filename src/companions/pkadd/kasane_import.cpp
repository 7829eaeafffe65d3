/*
 * Reads a CSV or vCard address list, shows it in an ImportDialog, and writes the records the user
 * accepts into a group; it also writes the current group out as CSV or vCard. The menu leads to
 * ChooseImportFile, then ImportFile, which opens the dialog without blocking, and its accepted
 * signal runs FinishImport. Column mappings the user changed are kept per header in a line file in
 * the address book folder and are applied again when a list with the same header is opened. Export
 * runs from ChooseExportFile to ExportGroup.
 */
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "companions/pkadd/kasane_window.h"
#include "core/contacts/book_contact.h"
#include "core/contacts/contact_export.h"
#include "core/contacts/vcard.h"
#include "core/text/line_file.h"
#include "core/text/safe_write.h"
#include "platform/message_box.h"

namespace pk {
namespace {

QString Q(const Text& text) {
  return QString::fromStdU32String(text);
}

// The mappings the user set, a block of lines for each header; the oldest go when it is full.
constexpr LineBounds kColumnMemoryBounds{512 * 1024, 64 * 1024, 8000};

// Any state other than Read (missing, too large, unreadable) gives an empty list, so a bad memory
// file is simply started afresh.
std::vector<Text> RememberedLines(const std::filesystem::path& file) {
  LineFile read = ReadBoundedLines(file, kColumnMemoryBounds);
  return read.state == LineFileState::Read ? std::move(read.lines) : std::vector<Text>{};
}

bool Remember(const std::filesystem::path& file, const CsvRow& header,
              const ColumnMapping& mapping) {
  std::vector<Text> lines = RememberedLines(file);
  const std::vector<Text> block = MappingLines(header, mapping);
  // Once the stored lines plus the new block would pass half the line bound, every earlier block
  // is dropped and the file keeps the new block alone. For example, with 8000 lines the limit is
  // 4000: 3990 stored plus a 20-line block makes 4010, so only those 20 lines are written.
  if (lines.size() + block.size() > kColumnMemoryBounds.lines / 2) lines.clear();
  lines.insert(lines.end(), block.begin(), block.end());
  return WriteLines(file, lines);
}

}  // namespace

void KasaneWindow::BuildMenu() {
  Menu = new QMenuBar(this);
  QMenu* file = Menu->addMenu(QStringLiteral("ファイル(&F)"));
  ImportAction = file->addAction(QStringLiteral("住所録の読み込み（CSV・vCard）(&I)..."));
  file->addSeparator();
  ExportCsvAction = file->addAction(QStringLiteral("グループの書き出し（CSV）(&C)..."));
  ExportVCardAction = file->addAction(QStringLiteral("グループの書き出し（vCard）(&V)..."));
  file->addSeparator();
  QuitAction = file->addAction(QStringLiteral("終了(&X)"));
  QuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // As the close button does, so that what was typed is saved on the way out.
  connect(QuitAction, &QAction::triggered, this, &QWidget::close);
  connect(ImportAction, &QAction::triggered, this, &KasaneWindow::ChooseImportFile);
  connect(ExportCsvAction, &QAction::triggered, this, [this] { ChooseExportFile(false); });
  connect(ExportVCardAction, &QAction::triggered, this, [this] { ChooseExportFile(true); });
}

std::filesystem::path KasaneWindow::ColumnMemoryFile() const {
  return std::filesystem::path(folders_.addressBookFolder.toStdString()) / "ImportColumns.txt";
}

void KasaneWindow::ChooseImportFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("読み込む住所録"), QDir::homePath(),
      QStringLiteral("住所録 (*.csv *.CSV *.vcf *.VCF *.txt);;すべてのファイル (*)"));
  if (!path.isEmpty()) ImportFile(path);
}

void KasaneWindow::ImportFile(const QString& path) {
  // Nothing is read while the record being edited cannot be left.
  if (!LeaveRecord()) return;
  auto read = LoadContactFile(path.toStdString());
  const QString name = QFileInfo(path).fileName();
  if (const Text* message = std::get_if<Text>(&read)) {
    Warn(QStringLiteral("%1 を読み込めませんでした。何も書き込んでいません。\n%2")
             .arg(name, Q(*message)));
    return;
  }
  ContactFile file = std::move(std::get<ContactFile>(read));
  ColumnMapping mapping;
  if (!file.vcard) {
    // The mapping guessed from the header names is used unless a mapping remembered for this exact
    // header replaces it.
    mapping = RecogniseHeader(file.header);
    if (auto remembered = MappingForHeader(RememberedLines(ColumnMemoryFile()), file.header))
      mapping = std::move(*remembered);
  }
  // Only one import dialog is open at a time, and a new file replaces the earlier preview.
  if (Import) Import->close();
  // Entries whose file is not a readable record are skipped, so they never count as duplicates.
  const auto records = [this](int group) {
    std::vector<AddressRecord> found;
    for (const BookEntry& entry : store_.LoadGroup(group))
      if (entry.record) found.push_back(entry.record->address);
    return found;
  };
  Import = new ImportDialog(name, std::move(file), mapping, store_.Groups(), CurrentGroup(),
                            records, this);
  Import->setAttribute(Qt::WA_DeleteOnClose);
  // FinishImport runs only when the dialog is accepted, not when it is cancelled.
  connect(Import, &QDialog::accepted, this, &KasaneWindow::FinishImport);
  Import->open();
}

void KasaneWindow::FinishImport() {
  const ImportDialog* dialog = Import;
  if (!dialog) return;
  const std::vector<BookRecord> records = RecordsToImport(dialog->Plan(), dialog->Choice());
  const auto group = store_.ImportRecords(dialog->TargetGroup(), dialog->NewGroupName(), records);
  if (!group) {
    Warn(QStringLiteral("宛先を書き込めませんでした。グループは読み込む前のままです"));
    return;
  }
  // These are the planned contacts the dialog's choice left out. For example, a plan of 12 with 9
  // records written gives 3.
  const size_t left = dialog->Plan().size() - records.size();
  // The mapping is remembered only for CSV, only when the user changed it, and only after the
  // records were written. A failure here only warns and leaves the import standing.
  if (!dialog->File().vcard && dialog->MappingChanged() &&
      !Remember(ColumnMemoryFile(), dialog->File().header, dialog->Mapping()))
    Warn(QStringLiteral("列の対応を覚えておくファイルを書き込めませんでした"));
  hasRecord_ = false;
  const auto& groups = store_.Groups();
  // The group number returned by the store is looked up in the refreshed list, so that FillGroups
  // selects the group just written.
  const auto row = std::find_if(groups.begin(), groups.end(),
                                [&group](const AddressGroup& g) { return g.number == *group; });
  FillGroups(static_cast<int>(row - groups.begin()));
  // The group name comes from the list item FillGroups selected, which also covers a newly made
  // group.
  QString text = QStringLiteral("%1 件を「%2」に読み込みました")
                     .arg(records.size())
                     .arg(GroupList->currentItem()->text());
  if (left > 0) text += QStringLiteral("（読み込まなかった宛先 %1 件）").arg(left);
  services_.messages.Show({text, kCaption, MessageIcon::Information, MessageButtons::Ok});
}

void KasaneWindow::ChooseExportFile(bool vcard) {
  const QListWidgetItem* item = GroupList->currentItem();
  if (!item) return;
  const QString suggested = QDir::home().filePath(
      item->text() + (vcard ? QStringLiteral(".vcf") : QStringLiteral(".csv")));
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("グループ「%1」の書き出し").arg(item->text()), suggested,
      vcard ? QStringLiteral("vCard 3.0 (*.vcf)") : QStringLiteral("CSV（Google 形式） (*.csv)"));
  if (!path.isEmpty()) ExportGroup(path, vcard);
}

bool KasaneWindow::ExportGroup(const QString& path, bool vcard) {
  if (!LeaveRecord()) return false;
  std::vector<ImportedContact> contacts;
  size_t unreadable = 0;
  // Entries without a readable record are not exported but are counted and named in the report.
  for (const BookEntry& entry : store_.LoadGroup(CurrentGroup())) {
    if (entry.record)
      contacts.push_back(ContactFromBookRecord(*entry.record));
    else
      ++unreadable;
  }
  const std::string bytes = vcard ? WriteVCards(contacts) : WriteGoogleCsv(contacts);
  const QString name = QFileInfo(path).fileName();
  // If writing fails, the user is warned and no count is reported.
  if (!WriteFileSafely(path.toStdString(), bytes)) {
    Warn(QStringLiteral("%1 に書き出せませんでした").arg(name));
    return false;
  }
  QString text = QStringLiteral("%1 件を %2 に書き出しました").arg(contacts.size()).arg(name);
  if (unreadable > 0)
    text +=
        QStringLiteral("（宛先として読めないファイル %1 件は書き出していません）").arg(unreadable);
  services_.messages.Show({text, kCaption, MessageIcon::Information, MessageButtons::Ok});
  return true;
}

}  // namespace pk
