#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <functional>

#include "app/form1.h"
#include "print/form_prt.h"
#include "support/batch_fixture.h"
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

// What a printer received for one job: its number there and its printer data, read whole once
// the file stands.
struct SpooledJob {
  int id = 0;
  QByteArray data;
};

// What the print system says of its queues and their jobs, for a job that never arrived.
std::string PrintSystemState() {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"),
               {QStringLiteral("-l"), QStringLiteral("-o"), QStringLiteral("-p")});
  lpstat.waitForFinished(10000);
  return lpstat.readAll().toStdString();
}

// The first file that is new in the folder; no data after two minutes.
SpooledJob NewJob(const QString& folder, const QString& pattern, const QStringList& before) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 120000) {
    for (const QString& name : Spooled(folder, pattern)) {
      if (before.contains(name)) continue;
      QThread::msleep(500);
      QFile file(folder + u'/' + name);
      if (!file.open(QIODevice::ReadOnly)) continue;
      // "<id>-<name>.urf" from the driverless printer, "job_<id>.prn" from the inkjet's backend.
      const QString number =
          name.section(u'-', 0, 0).remove(QStringLiteral("job_")).section(u'.', 0, 0);
      return {number.toInt(), file.readAll()};
    }
    QThread::msleep(200);
  }
  ADD_FAILURE() << "no job reached " << folder.toStdString() << "; lpstat -l -o -p says:\n"
                << PrintSystemState();
  return {};
}

// The size in mm of every page of a URF raster. The 12-byte file header is followed by the
// pages, each a 32-byte header (bits per pixel at 0, width, height and resolution at 12, 16
// and 20) and its lines: a repeat count, then runs of one pixel (n < 128, n + 1 times), of
// 257 - n literal pixels (n > 128), or the rest of the line blank (n = 128).
std::vector<QSizeF> UrfPagesMm(const QByteArray& urf) {
  std::vector<QSizeF> pages;
  if (!urf.startsWith("UNIRAST")) return pages;
  const auto byte = [&urf](qsizetype at) { return static_cast<quint8>(urf[at]); };
  const auto word = [&urf](qsizetype at) { return qFromBigEndian<quint32>(urf.constData() + at); };
  qsizetype at = 12;
  while (at + 32 <= urf.size()) {
    const qsizetype pixel = byte(at) / 8;
    const quint32 width = word(at + 12), height = word(at + 16), dpi = word(at + 20);
    if (pixel == 0 || dpi == 0) return {};
    pages.emplace_back(width / double(dpi) * kMmPerInch, height / double(dpi) * kMmPerInch);
    at += 32;
    for (quint32 line = 0; line < height && at < urf.size();) {
      line += byte(at++) + 1u;
      for (quint32 x = 0; x < width && at < urf.size();) {
        const quint8 run = byte(at++);
        if (run == 128) break;
        const quint32 count = run < 128 ? run + 1u : 257u - run;
        at += run < 128 ? pixel : count * pixel;
        x += count;
      }
    }
  }
  return pages;
}

// The media size in mm the driverless printer holds for its job, asked of the printer itself
// (Get-Job-Attributes) while it still keeps the job.
QSizeF ReceivedMediaMm(int job) {
  http_t* http = httpConnect2("127.0.0.1", 8632, nullptr, AF_INET, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                              30000, nullptr);
  if (!http) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               "ipp://127.0.0.1:8632/ipp/print");
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "media-col");
  ipp_t* response = cupsDoRequest(http, request, "/ipp/print");
  QSizeF size;
  ipp_attribute_t* col = ippFindAttribute(response, "media-col", IPP_TAG_BEGIN_COLLECTION);
  ipp_attribute_t* media =
      col ? ippFindAttribute(ippGetCollection(col, 0), "media-size", IPP_TAG_BEGIN_COLLECTION)
          : nullptr;
  if (media) {
    ipp_t* dimensions = ippGetCollection(media, 0);
    const auto hundredths = [dimensions](const char* name) {
      return ippGetInteger(ippFindAttribute(dimensions, name, IPP_TAG_INTEGER), 0) / 100.0;
    };
    size = {hundredths("x-dimension"), hundredths("y-dimension")};
  }
  ippDelete(response);
  httpClose(http);
  return size;
}

// The pages of gutenprint's printer data for an Epson printer, each the job's paper: ESC ( U
// gives the unit (its base over the first number), ESC ( S the paper's width and length in
// those units. The driver feeds this model a third of an inch beyond the paper's length, which
// is taken off. Each page ends with a form feed before the next page's ESC ( v or the closing
// ESC @.
std::vector<QSizeF> EscP2PagesMm(const QByteArray& data) {
  const qsizetype units = data.indexOf("\x1b(U\x05\x00");
  const qsizetype paper = data.indexOf("\x1b(S\x08\x00");
  if (units < 0 || paper < 0 || data.size() < paper + 13) return {};
  const double perInch =
      qFromLittleEndian<quint16>(data.constData() + units + 8) / double(data[units + 5]);
  const auto at = [&](int offset) {
    return qFromLittleEndian<qint32>(data.constData() + paper + offset) / perInch * kMmPerInch;
  };
  const qsizetype pages = data.count(QByteArrayLiteral("\x0c\x1b(v\x04\x00")) +
                          data.count(QByteArrayLiteral("\x0c\x1b@"));
  return std::vector<QSizeF>(static_cast<size_t>(pages), QSizeF(at(5), at(9) - kMmPerInch / 3));
}

// The program's road to a printer: the feed chosen in the print dialog, which the print or
// batch button opens.
void ChooseTheFeedWhenAsked(Form1& form, const QString& feed) {
  QTimer::singleShot(50, &form, [&form, feed] {
    FormPrt& dialog = form.PrintDialog();
    dialog.ComboPSL->setCurrentIndex(dialog.ComboPSL->findText(feed));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  });
}

void OfferTheSystemQueue(TestWorld& world, const QString& queue) {
  SystemPrinters system;
  world.printers.names = {queue};
  world.printers.defaultName = queue;
  world.printers.papers[queue] = system.Papers(queue);
}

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

// A page printed wide comes as the paper upright, turned.
void ExpectThePaper(const QSizeF& page, const PaperCase& c) {
  EXPECT_NEAR(std::min(page.width(), page.height()), std::min(c.width, c.height), 0.5) << c.feed;
  EXPECT_NEAR(std::max(page.width(), page.height()), std::max(c.width, c.height), 0.5) << c.feed;
}

class RealQueuePrint : public testing::Test {
 protected:
  static void SetUpTestSuite() { queues_ = SystemPrinters().Names(); }
  // Skips unless scripts/cups-test-queues.sh could add the queue.
  static bool Missing(const QString& queue) { return !queues_.contains(queue); }

  // Prints paper p through the print button, choosing `feed` in the print dialog.
  static void PrintThroughTheDialog(const QString& queue, int paper, const QString& feed) {
    TestWorld world;
    OfferTheSystemQueue(world, queue);
    auto form = world.Start();
    form->Text1[4]->setText(QStringLiteral("山田"));
    form->FirstActivation();
    form->ComboP->setCurrentIndex(paper);
    ChooseTheFeedWhenAsked(*form, feed);
    form->CommandOptionMouseUp(4, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(form->PrintDialog().ComboPSL->currentText(), feed);
    EXPECT_TRUE(world.messages.shown.empty());
  }

  // Prints a group of three handed over by the address book with the batch's print button.
  static void PrintTheBatchThroughTheDialog(const QString& queue, int paper, const QString& feed) {
    AddressBookWorld book;
    book.WriteGroup(3);
    book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
    OfferTheSystemQueue(book.world, queue);
    auto form = book.Start();
    form->FirstActivation();
    form->ComboP->setCurrentIndex(paper);
    ChooseTheFeedWhenAsked(*form, feed);
    form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(form->PrintDialog().ComboPSL->currentText(), feed);
    EXPECT_TRUE(book.world.messages.shown.empty());
  }

 private:
  static inline QStringList queues_;
};

TEST_F(RealQueuePrint, EachPaperChosenInTheDialogLandsOnTheDriverlessPrintersMediaOfItsSize) {
  if (Missing(kDriverless))
    GTEST_SKIP() << "skipped: the CUPS queue " << kDriverless.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  const auto received = [](const std::function<void()>& print) {
    const QStringList before = Spooled(kDriverlessSpool, QStringLiteral("*.urf"));
    print();
    return NewJob(kDriverlessSpool, QStringLiteral("*.urf"), before);
  };
  for (const PaperCase& c : kPapers) {
    const SpooledJob job =
        received([&c] { PrintThroughTheDialog(kDriverless, c.paper, QString::fromUtf8(c.feed)); });
    ExpectThePaper(ReceivedMediaMm(job.id), c);
    const std::vector<QSizeF> pages = UrfPagesMm(job.data);
    ASSERT_EQ(pages.size(), 1u) << c.feed;
    ExpectThePaper(pages[0], c);
  }

  // A batch of three is one job of three pages, on the media of the paper chosen.
  const PaperCase& envelope = kPapers[2];
  const SpooledJob batch = received([&envelope] {
    PrintTheBatchThroughTheDialog(kDriverless, envelope.paper, QString::fromUtf8(envelope.feed));
  });
  ExpectThePaper(ReceivedMediaMm(batch.id), envelope);
  const std::vector<QSizeF> pages = UrfPagesMm(batch.data);
  ASSERT_EQ(pages.size(), 3u);
  for (const QSizeF& page : pages) ExpectThePaper(page, envelope);
}

TEST_F(RealQueuePrint, EachPaperChosenInTheDialogIsTheInkjetDriversPaperOfItsSize) {
  if (Missing(kInkjet))
    GTEST_SKIP() << "skipped: the CUPS queue " << kInkjet.toStdString()
                 << " is not there: run scripts/cups-test-queues.sh as root to add it";
  const auto pagesPrinted = [](const std::function<void()>& print) {
    const QStringList before = Spooled(kInkjetSpool, QStringLiteral("job_*.prn"));
    print();
    return EscP2PagesMm(NewJob(kInkjetSpool, QStringLiteral("job_*.prn"), before).data);
  };
  // The driver takes the paper upright.
  const auto expectUpright = [](const QSizeF& page, const PaperCase& c) {
    EXPECT_NEAR(page.width(), std::min(c.width, c.height), 0.5) << c.feed;
    EXPECT_NEAR(page.height(), std::max(c.width, c.height), 0.5) << c.feed;
  };
  for (const PaperCase& c : kPapers) {
    if (c.paper == 12) continue;  // this A4 printer has no square No. 2 envelope
    const std::vector<QSizeF> pages =
        pagesPrinted([&c] { PrintThroughTheDialog(kInkjet, c.paper, QString::fromUtf8(c.feed)); });
    ASSERT_EQ(pages.size(), 1u) << c.feed;
    expectUpright(pages[0], c);
  }

  const PaperCase& postcard = kPapers[1];
  const std::vector<QSizeF> pages = pagesPrinted([&postcard] {
    PrintTheBatchThroughTheDialog(kInkjet, postcard.paper, QString::fromUtf8(postcard.feed));
  });
  ASSERT_EQ(pages.size(), 3u);
  for (const QSizeF& page : pages) expectUpright(page, postcard);
}

}  // namespace
}  // namespace pk
