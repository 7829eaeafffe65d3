#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QThread>
#include <map>

#include "platform/printers.h"
#include "support/pdf_text.h"
#include "support/render_process.h"
#include "support/stored_lines.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

const QString kPdfQueue = QStringLiteral("pktovari-pdf");
// The same printer with a 100 x 148 mm page of its own, which is its default paper.
const QString kPostcardQueue = QStringLiteral("pktovari-postcard");
// A queue that refuses every job.
const QString kRefusingQueue = QStringLiteral("pktovari-refusing");
// Where the queues of scripts/cups-test-queues.sh put each job, as job_<id>-<title>.pdf.
const QString kSpool = QStringLiteral("/var/spool/cups-pdf/pktovari");

// Prints through the CUPS queues that scripts/cups-test-queues.sh adds, with pktovari-render,
// and reads back the PDF the queue's printer wrote. Jobs are told apart by the second name each
// one prints, a character no other job of these tests prints, because other tests may print
// through the same queues meanwhile.
class CupsPrint : public testing::Test {
 protected:
  void SetUp() override {
    const QStringList queues = SystemPrinters().Names();
    if (!queues.contains(kPdfQueue) || !queues.contains(kPostcardQueue) ||
        !queues.contains(kRefusingQueue))
      GTEST_SKIP() << "the CUPS queues are not there: run scripts/cups-test-queues.sh as root";
    before = Spooled();
  }

  static QStringList Spooled() {
    return QDir(kSpool).entryList({QStringLiteral("job_*.pdf")}, QDir::Files);
  }

  // A saved document: a postal code, two address lines and two names, the second `marker`; or
  // with the names given, `marker` in the third address line.
  void WriteDocument(const std::string& marker, const std::string& first = "山田太郎",
                     const std::string& second = "") const {
    std::string ini =
        "Ver. 28.00     \r\n 0 \r\n 0 \r\n 0 \r\nIPAexMincho\r\n" + Cp932("様") + "\r\n";
    const bool named = !second.empty();
    for (const std::string& field :
         {std::string("1234567"), std::string("東京都千代田区霞が関1丁目"),
          std::string("霞が関ビル3階"), named ? marker : std::string(), first,
          named ? second : marker})
      ini += "\r\n%#$#$%" + Cp932(field) + "\r\n";
    ini += "\r\n 1 \r\n\r\n\r\nVer8.03\r\n 0 \r\n 0 \r\nVer10\r\n";
    for (int i = 0; i < 45; ++i) ini += "0\r\n";
    ini += Cp932("様") + "\r\n0\r\n1\r\n1\r\n0\r\n\r\n";
    temp.Write("data/pktovari28/tovari.ini", ini);
  }

  RenderRun Print(const QStringList& arguments, const QString& queue = kPdfQueue) {
    return RunRender(temp.path() / "data",
                     QStringList{QStringLiteral("--surface"), QStringLiteral("printer"),
                                 QStringLiteral("--printer"), queue} +
                         arguments);
  }

  // The queue's PDF of the job that printed `marker`, read back; waits for it up to a minute.
  PdfPage Printed(const QString& marker) const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
      for (const QString& name : Spooled()) {
        if (before.contains(name)) continue;
        PdfPage page = ReadPdf((kSpool + u'/' + name).toStdString());
        for (const PdfWord& word : page.words)
          if (word.text.contains(marker)) return page;
      }
      QThread::msleep(300);
    }
    ADD_FAILURE() << "the queue wrote no PDF with " << marker.toStdString();
    return {};
  }

  TempFolder temp;
  QStringList before;
};

// The kana, kanji and marks of a text, counted. The queue's PDF names these by their own code
// points, but may name a full-width digit by a control character or by none, so digits and
// Latin letters are left out of the comparison.
using Characters = std::map<char32_t, int>;
void Count(const QString& text, Characters& into) {
  for (const char32_t c : text.normalized(QString::NormalizationForm_KC).toStdU32String())
    if (c > U'\u3000' && c < U'\ua000') ++into[c];
}

Characters DrawnCharacters(const RenderRun& run) {
  Characters drawn;
  for (const QJsonObject& line : run.lines) Count(line[QStringLiteral("text")].toString(), drawn);
  return drawn;
}

// The square No. 2 envelope in every Auto mode and both writing directions: every character of
// the postal code, the address columns and the names lands inside the page the queue printed.
// (The long-vowel mark is left out of the address: the PDF names no character for its vertical
// form.)
TEST_F(CupsPrint, TheSquareNo2EnvelopePrintsWhollyInsideThePageInEveryAutoMode) {
  const char* const markers[] = {"甲", "乙", "丙", "壬", "戊", "己"};
  std::map<QString, Characters> drawn;
  int next = 0;
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    for (int mode = 0; mode <= 2; ++mode) {
      const QString marker = QString::fromUtf8(markers[next++]);
      WriteDocument(marker.toStdString());
      const RenderRun run =
          Print({QStringLiteral("--paper"), QStringLiteral("12"), QStringLiteral("--direction"),
                 direction, QStringLiteral("--feed"), QStringLiteral("000 Auto-%1").arg(mode + 1)});
      ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
      drawn[marker] = DrawnCharacters(run);
    }
  }
  for (const auto& [marker, characters] : drawn) {
    const PdfPage page = Printed(marker);
    ASSERT_GT(page.widthMm, 200) << marker.toStdString();
    Characters inside;
    for (const PdfWord& word : page.words) {
      const bool within = word.xMin > -0.5 && word.yMin > -0.5 && word.xMax < page.widthMm + 0.5 &&
                          word.yMax < page.heightMm + 0.5;
      EXPECT_TRUE(within) << marker.toStdString() << " " << word.text.toStdString() << " at "
                          << word.xMin << ", " << word.yMin << " on " << page.widthMm << " x "
                          << page.heightMm;
      if (within) Count(word.text, inside);
    }
    EXPECT_EQ(inside, characters) << marker.toStdString();
  }
}

// A paper of the printer that has no Windows number, chosen in the feed list, is the page the
// queue prints.
TEST_F(CupsPrint, APaperWithoutAWindowsNumberPrintsOnThatPaper) {
  const struct {
    const char* entry;
    const char* marker;
    double width, height;
  } cases[] = {{"1001 11x14", "梅", 279.4, 355.6}, {"1008 8x10", "桜", 203.2, 254}};
  for (const auto& c : cases) {
    WriteDocument(c.marker);
    const RenderRun run = Print({QStringLiteral("--direction"), QStringLiteral("1"),
                                 QStringLiteral("--feed"), QString::fromUtf8(c.entry)});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
  for (const auto& c : cases) {
    const PdfPage page = Printed(QString::fromUtf8(c.marker));
    EXPECT_NEAR(page.widthMm, c.width, 0.5) << c.entry;
    EXPECT_NEAR(page.heightMm, c.height, 0.5) << c.entry;
  }
}

// "000 NoSetting" leaves the paper as the printer has it: the postcard queue's default page,
// while the Auto mode sets the page it computes.
TEST_F(CupsPrint, NoSettingPrintsOnThePrintersOwnPaper) {
  const struct {
    const char* feed;
    const char* marker;
    double width, height;
  } cases[] = {{"000 NoSetting", "松", 100, 148}, {"000 Auto-2", "竹", 210, 297}};
  for (const auto& c : cases) {
    WriteDocument(c.marker);
    const RenderRun run =
        Print({QStringLiteral("--paper"), QStringLiteral("7"), QStringLiteral("--direction"),
               QStringLiteral("1"), QStringLiteral("--feed"), QString::fromUtf8(c.feed)},
              kPostcardQueue);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
  for (const auto& c : cases) {
    const PdfPage page = Printed(QString::fromUtf8(c.marker));
    EXPECT_NEAR(page.widthMm, c.width, 0.5) << c.feed;
    EXPECT_NEAR(page.heightMm, c.height, 0.5) << c.feed;
  }
}

// The job the queue printed reads back with the ideographs typed, not the radicals that share
// their glyphs, in both writing directions. (The print system's filters set each glyph apart,
// so a vertical name comes back a character a line.)
TEST_F(CupsPrint, TheQueuesPdfReadsBackAsTyped) {
  const char* const markers[] = {"辰", "巳"};
  for (int direction = 0; direction < 2; ++direction) {
    WriteDocument(markers[direction], "山田 一郎", "青木");
    const RenderRun run = Print({QStringLiteral("--direction"), QString::number(direction)});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
  for (const char* marker : markers) {
    QStringList words;
    for (const PdfWord& word : Printed(QString::fromUtf8(marker)).words) words << word.read;
    const QString text = words.join(u' ');
    for (const QChar c : QStringLiteral("山田一郎青木"))
      EXPECT_TRUE(text.contains(c)) << marker << " " << text.toStdString();
    EXPECT_EQ(RadicalsIn(text), QString()) << marker << " " << text.toStdString();
  }
}

// A queue that refuses the job: the print fails and says so, as it does when the printer is gone.
TEST_F(CupsPrint, AQueueThatRefusesTheJobFailsThePrint) {
  WriteDocument("亥");
  const RenderRun run = Print({}, kRefusingQueue);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("pktovari-render: ")) &&
              run.errors.contains(QStringLiteral("the printer pktovari-refusing refused the job")))
      << run.errors.toStdString();
}

}  // namespace
}  // namespace pk
