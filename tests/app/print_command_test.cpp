#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include "app/form1.h"
#include "print/form_prt.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

const QString kPdfQueue = QStringLiteral("pktovari-pdf");
const QString kSpool = QStringLiteral("/var/spool/cups-pdf/pktovari");

QStringList SpooledJobs() {
  return QDir(kSpool).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Presses a key on the print dialog once it is up.
void AnswerPrintDialog(Form1& form, int key) {
  QTimer::singleShot(50, &form, [&form, key] {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&form.PrintDialog(), &press);
  });
}

// The print button, the dialog and its start button, through a real CUPS queue whose PDF
// printer writes the job as a file; cancelling prints nothing.
TEST(PrintCommand, PrintsThroughACupsQueueAndCancellingPrintsNothing) {
  SystemPrinters system;
  if (!system.Names().contains(kPdfQueue))
    GTEST_SKIP() << "the CUPS queue " << kPdfQueue.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  TestWorld world;
  world.printers.names = {kPdfQueue};
  world.printers.defaultName = kPdfQueue;
  world.printers.papers[kPdfQueue] = system.Papers(kPdfQueue);
  auto form = world.Start();
  form->Text1[4]->setText(QStringLiteral("山田"));
  form->FirstActivation();

  const QStringList before = SpooledJobs();
  AnswerPrintDialog(*form, Qt::Key_Escape);
  form->CommandOptionMouseUp(4, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(form->PrintDialog().LabelBool->text(), QStringLiteral("1"));

  AnswerPrintDialog(*form, Qt::Key_Return);
  form->CommandOptionMouseUp(4, Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(form->PrintDialog().LabelBool->text(), QStringLiteral("0"));
  QElapsedTimer waited;
  waited.start();
  while (SpooledJobs().size() <= before.size() && waited.elapsed() < 30000) QThread::msleep(200);
  EXPECT_EQ(SpooledJobs().size(), before.size() + 1) << "exactly one job, the printed one";
  EXPECT_TRUE(world.messages.shown.empty());
}

}  // namespace
}  // namespace pk
