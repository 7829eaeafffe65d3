#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <tuple>

#include "companions/pkadd/kasane_window.h"
#include "core/card/key_message.h"
#include "core/text/line_file.h"
#include "platform/folders.h"
#include "platform/key_message_channel.h"
#include "platform/message_box.h"
#include "platform/processes.h"
#include "platform/window_captions.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// The group folder a print run hands over: it holds copies of the ticked records alone, named in
// the table's order, so the window's count and its printing cover exactly those.
constexpr int kPrintGroup = 0;

constexpr int kAnswerWaitMs = 10000;

// Digits and "_" read the same in the Japanese code page; the zero ends the message.
QByteArray HandOverKey() {
  return QByteArray::number(kKeyF11) + '_' + QByteArray::number(kShiftState) + '\0';
}

// The statuses a season's print leaves out unless the user asks again.
bool LeftOutForStatus(const BookRecord& record, int year) {
  const auto status = record.status.find(year);
  return status != record.status.end() &&
         (status->second == U"喪中" || status->second == U"送付しない");
}

QString LeftOutMessage(const QStringList& names, int year) {
  constexpr qsizetype kNamed = 10;
  QString listed = names.mid(0, kNamed).join(QStringLiteral("、"));
  if (names.size() > kNamed) listed += QStringLiteral(" ほか %1 件").arg(names.size() - kNamed);
  return QStringLiteral(
             "%1年の状況が「喪中」「送付しない」の宛先 %2 件を、印刷から外しました。\r\n%3\r\n"
             "印刷するときは、もう一度チェックを付けて「宛名印刷」を押して下さい。")
      .arg(year)
      .arg(names.size())
      .arg(listed);
}

QString WindowProgram(const QString& programFolder) {
#ifdef Q_OS_WIN
  return programFolder + QStringLiteral("/pktovari.exe");
#else
  return programFolder + QStringLiteral("/pktovari");
#endif
}

// Empties the print folder of the records an earlier run left there.
bool ClearPrintFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  for (const Text& name : ListGroupFiles(folder)) {
    if (!fs::remove(folder / ToUtf8(name), error)) return false;
  }
  return fs::is_directory(folder, error);
}

}  // namespace

void KasaneWindow::PrintGroup() {
  if (!LeaveRecord()) return;
  const std::vector<const BookEntry*> marked = Records->TickedEntries();
  if (marked.empty()) {
    Warn(QStringLiteral("印刷する宛先の「印刷」欄にチェックを付けて下さい"));
    return;
  }
  // A record in mourning or not to be sent this season is left out once, with a word; ticked
  // again after that, it prints as the user asks.
  std::vector<const BookEntry*> ticked;
  QStringList leftOut;
  for (const BookEntry* entry : marked) {
    const QString file = QString::fromStdU32String(entry->file);
    if (!LeftOutForStatus(*entry->record, year_) || toldLeftOut_.contains(file)) {
      ticked.push_back(entry);
      continue;
    }
    leftOut << RecordName(*entry->record);
    toldLeftOut_.insert(file);
    Records->SetTicked(Records->RowOf(entry->file), false);
  }
  if (!leftOut.isEmpty())
    services_.messages.Show(
        {LeftOutMessage(leftOut, year_), kCaption, MessageIcon::Information, MessageButtons::Ok});
  if (ticked.empty()) return;
  // Every record of the group ticked: the group itself goes, in the table's order. Otherwise the
  // ticked records go as copies, named in that order, in a folder of their own.
  int group = CurrentGroup();
  const int shown = group;
  std::vector<Text> names;
  names.reserve(ticked.size());
  for (const BookEntry* entry : ticked) names.push_back(entry->file);
  bool written = true;
  handedCopies_.clear();
  if (ListGroupFiles(store_.FolderOf(group)).size() != ticked.size()) {
    group = kPrintGroup;
    names.clear();
    const fs::path folder = store_.FolderOf(kPrintGroup);
    written = ClearPrintFolder(folder);
    for (size_t i = 0; i < ticked.size() && written; ++i) {
      names.push_back(NewRecordName(names));
      handedCopies_[names.back()] = {shown, ticked[i]->file};
      written = WriteLines(folder / ToUtf8(names.back()), BookRecordLines(*ticked[i]->record));
    }
  }
  const fs::path data = folders_.dataFolder.toStdString();
  written = written && WriteLines(data / "pkAddNList.sys", names) &&
            WriteLines(data / "add5.sys", HandOverLines(2, group, *ticked.front()->record));
  if (!written) {
    Warn(QStringLiteral("♪Tovari に渡すファイルを書き込めませんでした"));
    return;
  }
  HandToWindow();
}

void KasaneWindow::PrintOne() {
  if (!hasRecord_ || !Editor->isEnabled()) {
    Warn(QStringLiteral("印刷する宛先を選んで下さい"));
    return;
  }
  if (!LeaveRecord()) return;
  const fs::path data = folders_.dataFolder.toStdString();
  if (!WriteLines(data / "add5.sys", HandOverLines(0, CurrentGroup(), Editor->Edited()))) {
    Warn(QStringLiteral("♪Tovari に渡すファイルを書き込めませんでした"));
    return;
  }
  HandToWindow();
}

void KasaneWindow::OfferToMarkSent() {
  const auto lines = ReadLines(fs::path(folders_.dataFolder.toStdString()) / kPrintedFileName);
  if (!lines) return;
  const PrintedRecords printed = ParsePrintedRecords(*lines);
  // The records printed, as this book keeps them: a copy stands for the record it copies.
  std::vector<std::pair<int, Text>> originals;
  for (const Text& file : printed.files) {
    if (printed.group != kPrintGroup) {
      originals.emplace_back(printed.group, file);
    } else if (const auto copy = handedCopies_.find(file); copy != handedCopies_.end()) {
      originals.push_back(copy->second);
    }
  }
  std::vector<std::tuple<int, Text, BookRecord>> unmarked;
  size_t sentBefore = 0;
  for (const auto& [group, file] : originals) {
    auto record = ReadBookRecord(store_.FolderOf(group) / ToUtf8(file));
    if (!record) continue;
    const Text& status = record->status[year_];
    if (status == U"送付済" || status == U"送受済") {
      ++sentBefore;
      continue;
    }
    unmarked.emplace_back(group, file, std::move(*record));
  }
  if (unmarked.empty()) return;
  // The count printed is the count the user saw go out; those already sent are only named apart.
  QString offer =
      QStringLiteral("♪Tovari で %1 件の宛先を印刷しました。\r\n").arg(originals.size());
  if (sentBefore > 0)
    offer += QStringLiteral("%1 件はすでに送付済です。残りの %2 件の")
                 .arg(sentBefore)
                 .arg(unmarked.size());
  offer += QStringLiteral("%1年の状況を「送付済」にしますか？").arg(year_);
  if (services_.messages.Show({offer, kCaption, MessageIcon::Question, MessageButtons::YesNo}) !=
      MessageAnswer::Yes)
    return;
  if (!LeaveRecord()) return;
  bool saved = true;
  for (auto& [group, file, record] : unmarked) {
    Text& status = record.status[year_];
    // A card received before ours was sent is now both.
    status = status == U"受取済" ? Text(U"送受済") : Text(U"送付済");
    saved = store_.SaveRecord(group, file, record).has_value() && saved;
  }
  if (!saved) Warn(QStringLiteral("送付済にできなかった宛先があります"));
  ReloadRecords(editing_);
}

// The window that runs takes the hand-over, the copy the user activated last; only when none runs
// is one started, so each print goes to one window instead of piling copies on each other.
void KasaneWindow::HandToWindow() {
  using SendResult = KeyMessageChannel::SendResult;
  if (KeyMessageChannel::Receivers(WindowCaption()).isEmpty()) {
    StartWindow({QStringLiteral("pkapp5")});
    return;
  }
  // A socket left by a window that has gone answers as no receiver, and one is started then.
  KeyMessageChannel::Post(WindowCaption(), HandOverKey(), kAnswerWaitMs, this,
                          [this](SendResult result) {
                            if (result == SendResult::Delivered) return;
                            if (result == SendResult::NoReceiver) {
                              StartWindow({QStringLiteral("pkapp5")});
                              return;
                            }
                            Warn(
                                QStringLiteral("♪Tovari が宛先を受け取れませんでした。"
                                               "♪Tovari の画面を確かめて、もう一度お試し下さい"));
                          });
}

bool KasaneWindow::StartWindow(const QStringList& arguments) {
  const QString program = WindowProgram(services_.folders.ProgramFolder());
  if (!QFileInfo(program).isExecutable()) {
    Warn(QStringLiteral("♪Tovari が見つかりません\r\n%1").arg(QDir::toNativeSeparators(program)));
    return false;
  }
  if (services_.processes.Start(program, arguments, services_.folders.ProgramFolder())) return true;
  Warn(QStringLiteral("♪Tovari を起動できませんでした"));
  return false;
}

}  // namespace pk
