#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>
#include <cmath>

#include "core/card/file_bounds.h"
#include "core/card/print_settings.h"
#include "core/text/line_file.h"
#include "model/bounded_read.h"
#include "model/file_messages.h"
#include "model/print_choice.h"
#include "model/qt_text.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "print/form_prt.h"
#include "print/printer_properties.h"

namespace pk {
namespace {

const char* const kHintLines[] = {
    "印刷が著しくズレるなど正しい位置に印刷されない時は、",
    "この画面の 用紙指定 を、",
    "",
    "　[Auto-1]～[Auto-3]、[はがき]、[長形4号封筒]・・・など、",
    "",
    "他の設定にして試してみて下さい",
    "",
    "若干のズレは、元の画面に戻り、設定から各用紙の印刷位置調節を設定して下さい",
};

int FindExactly(const QComboBox* list, const QString& text) {
  return list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The 100 x 148 mm postcard, compared in tenths of a millimetre as the drivers report sizes;
// or a paper the driver names the postcard ("Postcard", PWG's "jpn_hagaki_100x148mm") whose
// size, rounded to the driver's points, is within half a millimetre of it.
bool IsPostcard(const PrinterPaper& paper) {
  if (std::lround(paper.widthMm * 10) == 1000 && std::lround(paper.heightMm * 10) == 1480)
    return true;
  const bool named = paper.key == "Postcard" || paper.key.startsWith("jpn_hagaki");
  return named && std::abs(paper.widthMm - 100) <= 0.5 && std::abs(paper.heightMm - 148) <= 0.5;
}

}  // namespace

void FormPrt::Load() {
  if (loaded_) return;
  loaded_ = true;

  const LineFile stored = ReadWithinBounds(services_.messages, settingsPath_, kPrintSettingsBounds);
  const PrintSettings saved = PrintSettingsFromLines(stored.lines);
  QString savedPrinter = stored.lines.empty() ? currentPrinter_ : ToQString(saved.printer);
  const QString savedFeed = ToQString(saved.feed);

  const QStringList installed = services_.printers.Names();
  {
    // Filling the list is no choice yet: the choice below runs ChoosePrinter once.
    const QSignalBlocker quiet(ComboPrt);
    ComboPrt->addItems(installed);
    ComboPrt->setCurrentIndex(-1);
  }
  if (!installed.contains(savedPrinter)) savedPrinter = currentPrinter_;
  if (ComboPrt->count() > 0) {
    ComboPrt->setCurrentIndex(std::max(0, FindExactly(ComboPrt, savedPrinter)));
  } else {
    services_.messages.Show({QStringLiteral("プリンタが接続されていないか、プリンタドライバが"
                                            "インストールされていません"),
                             kCaption, MessageIcon::Critical, MessageButtons::Ok});
  }
  ComboPSL->setCurrentIndex(std::max(0, FindExactly(ComboPSL, savedFeed)));

  QStringList hint;
  for (const char* line : kHintLines) hint << QString::fromUtf8(line);
  Label1->setText(hint.join(QStringLiteral("\r\n")));
}

void FormPrt::ChoosePrinter() {
  if (ComboPrt->currentIndex() >= 0) currentPrinter_ = ComboPrt->currentText();
  BuildFeedList();
}

void FormPrt::BuildFeedList() {
  ComboPSL->clear();
  ComboPSL->addItems(FixedFeedEntries());
  int postcard = 0;
  for (const PrinterPaper& paper : CurrentPapers()) {
    ComboPSL->addItem(ToQString(PaperFeedEntry(paper.code, paper.name.toStdU32String())));
    if (IsPostcard(paper)) postcard = paper.code;
  }
  ComboPSL->setCurrentIndex(0);
  ComboPSL->setProperty("Tag", QString::number(postcard));
}

void FormPrt::ShowPrinterProperties() {
  PrinterProperties sheet(currentPrinter_, services_.printers.Options(currentPrinter_),
                          CurrentDriverSettings(), this);
  if (sheet.exec() == QDialog::Accepted) driverSettings_.insert(currentPrinter_, sheet.Chosen());
}

Printer FormPrt::OpenPrinter() const {
  return Printer(services_.shaper, CurrentPrinter(), CurrentPapers(), CurrentDriverSettings());
}

QList<PrinterPaper> FormPrt::CurrentPapers() const {
  return services_.printers.Papers(currentPrinter_);
}

QString FormPrt::PostcardPaperCode() const {
  return ComboPSL->property("Tag").toString();
}

int FormPrt::FeedMode() const {
  return ComboPSL->currentIndex();
}

PrintChoice FormPrt::Choice() const {
  PrintChoice choice;
  choice.feedMode = FeedMode();
  choice.feedEntry = ComboPSL->currentText();
  choice.postcardCode = PostcardPaperCode().toInt();
  choice.copies = Copies();
  return choice;
}

void FormPrt::ClosePrintDialog(int result) {
  LabelBool->setText(QString::number(result));
  SettleCopies();
  if (!WriteLines(settingsPath_.toStdString(),
                  PrintSettingsLines({ComboPrt->currentText().toStdU32String(),
                                      ComboPSL->currentText().toStdU32String()})))
    ReportWriteFailure(services_.messages, settingsPath_);
  done(result == 0 ? Accepted : Rejected);
}

}  // namespace pk
