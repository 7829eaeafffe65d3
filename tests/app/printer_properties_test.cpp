#include "print/printer_properties.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "app/form1.h"
#include "print/form_prt.h"
#include "support/pdf_text.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

// The queue whose driver offers a paper source (scripts/cups-test-queues.sh adds it).
const QString kPostcardQueue = QStringLiteral("pktovari-postcard");
const QString kSpool = QStringLiteral("/var/spool/cups-pdf/pktovari");

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

void Click(QWidget* button) {
  const QPointF centre = QRectF(button->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
}

QStringList Spooled() {
  return QDir(kSpool).entryList({QStringLiteral("job_*.pdf")}, QDir::Files);
}

// The number of the job whose PDF (job_<id>-...pdf), new since `before`, holds `marker`, waiting
// for it up to a minute; 0 when none came. Other tests print through the same queue meanwhile.
int JobPrinting(const QString& marker, const QStringList& before) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60000) {
    for (const QString& name : Spooled()) {
      if (before.contains(name)) continue;
      for (const PdfWord& word : ReadPdf((kSpool + u'/' + name).toStdString()).words)
        if (word.text.contains(marker)) return name.section(u'_', 1).section(u'-', 0, 0).toInt();
    }
    QThread::msleep(300);
  }
  return 0;
}

// What the print system holds as the job's value of a driver option; empty when it holds none.
QByteArray JobOption(int job, const char* option) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               "ipp://localhost/printers/pktovari-postcard");
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  QByteArray value;
  if (ipp_attribute_t* found = ippFindAttribute(response, option, IPP_TAG_ZERO))
    value = ippGetString(found, 0, nullptr);
  ippDelete(response);
  return value;
}

// The properties button opens the printer's own sheet; the paper source chosen there with the
// keyboard goes with the print, and with the next one on that printer without asking again.
TEST(PrinterProperties, TheSheetsChoiceGoesWithEveryPrintOnThatPrinter) {
  SystemPrinters system;
  if (!system.Names().contains(kPostcardQueue))
    GTEST_SKIP() << "the CUPS queue " << kPostcardQueue.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  TestWorld world;
  world.printers.names = {kPostcardQueue};
  world.printers.defaultName = kPostcardQueue;
  world.printers.papers[kPostcardQueue] = system.Papers(kPostcardQueue);
  world.printers.options[kPostcardQueue] = system.Options(kPostcardQueue);
  auto form = world.Start();
  // Names no other test prints, to find each job by.
  form->Text1[4]->setText(QStringLiteral("楓"));
  form->FirstActivation();

  QStringList sheetLists;
  QTimer::singleShot(50, form.get(), [&] {
    FormPrt& dialog = form->PrintDialog();
    QTimer::singleShot(50, &dialog, [&] {
      auto* sheet = qobject_cast<PrinterProperties*>(QApplication::activeModalWidget());
      if (sheet == nullptr) return ADD_FAILURE() << "no properties sheet";
      for (QComboBox* list : sheet->findChildren<QComboBox*>()) sheetLists << list->currentText();
      QComboBox* source = sheet->ListOf("InputSlot");
      if (source == nullptr) return sheet->reject(), ADD_FAILURE() << "no paper source";
      source->setFocus(Qt::TabFocusReason);
      Press(source, Qt::Key_Down);
      Press(source, Qt::Key_Return);
    });
    Click(dialog.Command2);
    Press(&dialog, Qt::Key_Return);
  });
  const QStringList before = Spooled();
  form->CommandOptionMouseUp(4, Qt::RightButton, Qt::NoModifier);
  // The driver's own settings, each at its default; no paper size, which the page set-up sets.
  EXPECT_EQ(sheetLists, (QStringList{QStringLiteral("Automatic"), QStringLiteral("300 DPI")}));
  const int first = JobPrinting(QStringLiteral("楓"), before);
  ASSERT_NE(first, 0);
  EXPECT_EQ(JobOption(first, "InputSlot"), QByteArray("Manual"));

  form->Text1[4]->setText(QStringLiteral("椿"));
  QTimer::singleShot(50, form.get(), [&] { Press(&form->PrintDialog(), Qt::Key_Return); });
  form->CommandOptionMouseUp(4, Qt::RightButton, Qt::NoModifier);
  const int second = JobPrinting(QStringLiteral("椿"), before);
  ASSERT_NE(second, 0);
  EXPECT_EQ(JobOption(second, "InputSlot"), QByteArray("Manual"));
  EXPECT_TRUE(world.messages.shown.empty());
}

}  // namespace
}  // namespace pk
