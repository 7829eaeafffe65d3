#include <gtest/gtest.h>

#include <QComboBox>

#include "print/form_prt.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

const QString kPdfQueue = QStringLiteral("pktovari-pdf");
const QString kPostcardQueue = QStringLiteral("pktovari-postcard");

// Runs against the queues that scripts/cups-test-queues.sh adds to a running CUPS scheduler.
TEST(CupsPrinters, ThePostcardQueueOffersTheJapanesePostcardToThePrintDialog) {
  SystemPrinters system;
  const QStringList names = system.Names();
  if (!names.contains(kPostcardQueue))
    GTEST_SKIP() << "the CUPS queue " << kPostcardQueue.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  EXPECT_TRUE(names.contains(kPdfQueue));

  TestWorld world;
  Services services{world.messages, world.folders, world.processes,
                    world.faces,    world.shaper,  system};
  FormPrt dialog(services, QString::fromStdString(world.temp.path().string()),
                 QStringLiteral("pktovari"));
  dialog.Load();
  const struct {
    const QString& queue;
    const char* postcard;
  } cases[] = {{kPostcardQueue, "43"}, {kPdfQueue, "0"}};
  for (const auto& c : cases) {
    dialog.ComboPrt->setCurrentIndex(dialog.ComboPrt->findText(c.queue));
    EXPECT_EQ(dialog.CurrentPrinter(), c.queue);
    EXPECT_GT(dialog.ComboPSL->count(), 4) << c.queue.toStdString();
    EXPECT_EQ(dialog.PostcardPaperCode(), QString::fromUtf8(c.postcard)) << c.queue.toStdString();
  }
  EXPECT_GE(dialog.ComboPSL->findText(QStringLiteral("009 A4")), 4);
  // Papers without a Windows number of their own are numbered by their place in the list.
  EXPECT_EQ(dialog.ComboPSL->findText(QStringLiteral("1001 11x14")), 4);
  EXPECT_GE(dialog.ComboPSL->findText(QStringLiteral("1008 8x10")), 4);
  for (int i = 0; i < dialog.ComboPSL->count(); ++i)
    EXPECT_FALSE(dialog.ComboPSL->itemText(i).startsWith(QStringLiteral("256 ")))
        << dialog.ComboPSL->itemText(i).toStdString();
}

}  // namespace
}  // namespace pk
