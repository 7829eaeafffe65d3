#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <iostream>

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

// The driverless printer and the inkjet driver's queue of scripts/cups-real-queues.sh: each
// catalogue paper the printer has, under the Japanese name a user reads, and its postcard,
// though the inkjet driver's "Postcard" is a 146.8 mm card and its hagaki carries no standard
// name. A paper turned by its key ("DoublePostcardRotated") keeps the size the driver gives.
TEST(CupsPrinters, DriverlessAndInkjetQueuesOfferJapansPapersByTheirJapaneseNames) {
  SystemPrinters system;
  const QStringList names = system.Names();
  const struct {
    const char* queue;
    QStringList entries;
  } cases[] = {
      {"pktovari-everywhere",
       {"009 A4", "1002 往復はがき", "031 洋形２号封筒", "073 長形３号封筒", "074 長形４号封筒",
        "071 角形２号封筒", "043 はがき"}},
      {"pktovari-inkjet",
       {"1004 Postcard", "009 A4", "043 はがき", "1061 往復はがき", "073 長形３号封筒",
        "074 長形４号封筒", "031 洋形２号封筒"}},
  };
  for (const auto& c : cases) {
    const QString queue = QString::fromUtf8(c.queue);
    if (!names.contains(queue)) {
      std::cout << "skipped: the CUPS queue " << c.queue
                << " is not there: run scripts/cups-test-queues.sh as root to add it\n";
      continue;
    }
    TestWorld world;
    world.printers.names = {queue};
    world.printers.defaultName = queue;
    world.printers.papers[queue] = system.Papers(queue);
    Services services{world.messages, world.folders, world.processes,
                      world.faces,    world.shaper,  world.printers};
    FormPrt dialog(services, QString::fromStdString(world.temp.path().string()),
                   QStringLiteral("pktovari"));
    dialog.Load();
    QStringList shown;
    for (int i = 0; i < dialog.ComboPSL->count(); ++i) shown << dialog.ComboPSL->itemText(i);
    for (const QString& entry : c.entries)
      EXPECT_TRUE(shown.contains(entry))
          << c.queue << " " << entry.toStdString() << " in " << shown.join(u'|').toStdString();
    EXPECT_EQ(dialog.PostcardPaperCode(), QStringLiteral("43")) << c.queue;
    const QList<PrinterPaper> papers = world.printers.papers[queue];
    const auto turned = std::find_if(papers.begin(), papers.end(), [](const PrinterPaper& p) {
      return p.name == QStringLiteral("往復はがき");
    });
    ASSERT_NE(turned, papers.end()) << c.queue;
    EXPECT_NEAR(turned->widthMm, 148, 0.5) << c.queue;
    EXPECT_NEAR(turned->heightMm, 200, 0.5) << c.queue;
  }
}

}  // namespace
}  // namespace pk
