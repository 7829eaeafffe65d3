#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include "app/form1.h"
#include "print/form_prt.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

constexpr double kMmPerInch = 25.4;

// What scripts/cups-real-queues.sh sets up: the driverless printer keeps each job it receives
// as URF raster, "<its job id>-<name>.urf", and the inkjet's backend writes gutenprint's
// printer data as job_<id>.prn.
const QString kDriverless = QStringLiteral("pktovari-everywhere");
const QString kDriverlessSpool = QStringLiteral("/var/spool/pktovari-ipp");
const QString kInkjet = QStringLiteral("pktovari-inkjet");
const QString kInkjetSpool = QStringLiteral("/var/spool/pktovari-inkjet");

QStringList Spooled(const QString& folder, const QString& pattern) {
  return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// The first file that is new in the folder, read whole once it stands; empty after a minute.
QByteArray NewJob(const QString& folder, const QString& pattern, const QStringList& before) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60000) {
    for (const QString& name : Spooled(folder, pattern)) {
      if (before.contains(name)) continue;
      QThread::msleep(500);
      QFile file(folder + u'/' + name);
      if (file.open(QIODevice::ReadOnly)) return file.readAll();
    }
    QThread::msleep(200);
  }
  return {};
}

// The first page's size in mm from a URF raster: its page header follows the 12-byte file
// header, with width and height in dots at 12 and 16 and the resolution at 20.
QSizeF UrfPageMm(const QByteArray& urf) {
  if (urf.size() < 36 || !urf.startsWith("UNIRAST")) return {};
  const auto at = [&urf](int offset) { return qFromBigEndian<quint32>(urf.constData() + offset); };
  const double dpi = at(32);
  return {at(24) / dpi * kMmPerInch, at(28) / dpi * kMmPerInch};
}

// The paper gutenprint sets up for an Epson printer: ESC ( U gives the unit (its base over the
// first number), ESC ( S the paper's width and length in those units. The driver feeds this
// model a third of an inch beyond the paper's length, which is taken off.
QSizeF EscP2PageMm(const QByteArray& data) {
  const qsizetype units = data.indexOf("\x1b(U\x05\x00");
  const qsizetype paper = data.indexOf("\x1b(S\x08\x00");
  if (units < 0 || paper < 0 || data.size() < paper + 13) return {};
  const double perInch =
      qFromLittleEndian<quint16>(data.constData() + units + 8) / double(data[units + 5]);
  const auto at = [&](int offset) {
    return qFromLittleEndian<qint32>(data.constData() + paper + offset) / perInch * kMmPerInch;
  };
  return {at(5), at(9) - kMmPerInch / 3};
}

class RealQueuePrint : public testing::Test {
 protected:
  // Prints paper p through the print button, choosing `feed` in the print dialog.
  void PrintThroughTheDialog(const QString& queue, int paper, const QString& feed) {
    TestWorld world;
    SystemPrinters system;
    world.printers.names = {queue};
    world.printers.defaultName = queue;
    world.printers.papers[queue] = system.Papers(queue);
    auto form = world.Start();
    form->Text1[4]->setText(QStringLiteral("山田"));
    form->FirstActivation();
    form->ComboP->setCurrentIndex(paper);
    QTimer::singleShot(50, form.get(), [&form, feed] {
      FormPrt& dialog = form->PrintDialog();
      dialog.ComboPSL->setCurrentIndex(dialog.ComboPSL->findText(feed));
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&dialog, &press);
    });
    form->CommandOptionMouseUp(4, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(form->PrintDialog().ComboPSL->currentText(), feed);
    EXPECT_TRUE(world.messages.shown.empty());
  }
};

const struct PaperCase {
  int paper;
  const char* feed;
  double width, height;
} kPapers[] = {
    {0, "000 Auto-1", 100, 148},  // the printer's postcard, found for the Auto modes
    {0, "043 はがき", 100, 148},        {4, "073 長形３号封筒", 120, 235},
    {2, "074 長形４号封筒", 90, 205},   {12, "071 角形２号封筒", 240, 332},
    {13, "031 洋形２号封筒", 114, 162},
};

TEST_F(RealQueuePrint, EachPaperChosenInTheDialogLandsOnTheDriverlessPrintersMediaOfItsSize) {
  if (!SystemPrinters().Names().contains(kDriverless))
    GTEST_SKIP() << "skipped: the CUPS queue " << kDriverless.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  for (const PaperCase& c : kPapers) {
    const QStringList before = Spooled(kDriverlessSpool, QStringLiteral("*.urf"));
    PrintThroughTheDialog(kDriverless, c.paper, QString::fromUtf8(c.feed));
    const QSizeF page = UrfPageMm(NewJob(kDriverlessSpool, QStringLiteral("*.urf"), before));
    // A page printed wide comes as the paper upright, turned.
    EXPECT_NEAR(std::min(page.width(), page.height()), std::min(c.width, c.height), 0.5) << c.feed;
    EXPECT_NEAR(std::max(page.width(), page.height()), std::max(c.width, c.height), 0.5) << c.feed;
  }
}

TEST_F(RealQueuePrint, EachPaperChosenInTheDialogIsTheInkjetDriversPaperOfItsSize) {
  if (!SystemPrinters().Names().contains(kInkjet))
    GTEST_SKIP() << "skipped: the CUPS queue " << kInkjet.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  for (const PaperCase& c : kPapers) {
    if (c.paper == 12) continue;  // this A4 printer has no square No. 2 envelope
    const QStringList before = Spooled(kInkjetSpool, QStringLiteral("job_*.prn"));
    PrintThroughTheDialog(kInkjet, c.paper, QString::fromUtf8(c.feed));
    const QSizeF page = EscP2PageMm(NewJob(kInkjetSpool, QStringLiteral("job_*.prn"), before));
    EXPECT_NEAR(page.width(), std::min(c.width, c.height), 0.5) << c.feed;
    EXPECT_NEAR(page.height(), std::max(c.width, c.height), 0.5) << c.feed;
  }
}

}  // namespace
}  // namespace pk
