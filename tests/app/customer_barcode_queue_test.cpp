#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "app/form1.h"
#include "model/customer_barcodes.h"
#include "print/form_prt.h"
#include "support/barcode_reading.h"
#include "support/batch_fixture.h"
#include "support/pdf_text.h"
#include "support/private_runtime.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

const QString kPdfQueue = QStringLiteral("pktovari-pdf");
const QString kSpool = QStringLiteral("/var/spool/cups-pdf/pktovari");

// Addressees of several lengths on the manual's town with their codes, worked out by hand from
// the manual's rules; the name's first character tells this test's jobs from any other's.
struct Addressee {
  const char* line1;
  const char* line2;
  const char* line3;
  const char* name;
  const char* code;
};
const Addressee kSingle[] = {
    {"東京都千代田区霞が関2-1", "", "", "卯野一郎",
     "STC 1 0 0 0 0 1 3 2 - 1 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC4 CC3 SPC"},
    {"東京都千代田区霞が関1丁目3番2号", "郵便プラザ503室", "", "酉井二郎",
     "STC 1 0 0 0 0 1 3 1 - 3 - 2 - 5 0 3 CC4 CC4 CC4 CC4 9 SPC"},
    {"東京都千代田区霞が関1丁目3番2号", "郵便プラザ1234-5678", "霞が関ビルディング東館", "寅谷三郎",
     "STC 1 0 0 0 0 1 3 1 - 3 - 2 - 1 2 3 4 - 5 6 4 SPC"},
};

QStringList SpooledJobs() {
  return QDir(kSpool).entryList({QStringLiteral("job_*.pdf")}, QDir::Files, QDir::Name);
}

// The queue's PDF of the job that printed `marker`; waits for it up to a minute.
QString PrintedJob(const QStringList& before, const QString& marker) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60000) {
    for (const QString& name : SpooledJobs()) {
      if (before.contains(name)) continue;
      const QString path = kSpool + u'/' + name;
      for (const PdfWord& word : ReadPdf(path.toStdString()).words)
        if (word.text.contains(marker)) return path;
    }
    QThread::msleep(300);
  }
  ADD_FAILURE() << "the queue wrote no PDF with " << marker.toStdString();
  return {};
}

// Presses Return on the print dialog once it is up, as its start button.
void StartPrintingWhenAsked(Form1& form) {
  QTimer::singleShot(50, &form, [&form] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&form.PrintDialog(), &press);
  });
}

// Each character as a keyboard layout delivers it, to the widget with the focus.
void TypeInto(QLineEdit* field, const char* text) {
  QApplication::setActiveWindow(field->window());
  field->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), field);
  field->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  for (char32_t c : QString::fromUtf8(text).toStdU32String())
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                        QString::fromUcs4(&c, 1), Qt::NoModifier);
}

Box BoxOf(const MmRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// The customer barcode on the vertical official postcard, the card most users print, taken the
// user's road: the switch clicked in the settings panel, the addressee typed, the print button
// or the batch's print button, and the CUPS queue's PDF read back at 600 dots an inch.
class CustomerBarcodeQueue : public testing::Test {
 protected:
  void SetUp() override {
    if (!SystemPrinters().Names().contains(kPdfQueue))
      GTEST_SKIP() << "the CUPS queue " << kPdfQueue.toStdString()
                   << " is not there: run scripts/cups-test-queues.sh as root to add it";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  }

  // The window on the vertical official postcard with the switch turned on by a click, the
  // printer the PDF queue, and each preview drawn at 600 dots an inch.
  static void Prepare(TestWorld& world, Form1& form) {
    SystemPrinters system;
    world.printers.names = {kPdfQueue};
    world.printers.defaultName = kPdfQueue;
    world.printers.papers[kPdfQueue] = system.Papers(kPdfQueue);
    form.show();
    QApplication::setActiveWindow(&form);
    form.FirstActivation();
    form.SetPageResolution(k600DotsPerMm);
    form.Combo1->setCurrentIndex(Form1::Combo1Vertical);
    form.ComboP->setCurrentIndex(0);
    // The settings panel stands open in batch mode; elsewhere its button opens it.
    if (!form.PictureOption->isVisible())
      form.CommandOptionMouseUp(0, Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(form.CheckBarcode->isVisible());
    ASSERT_FALSE(form.CheckBarcode->isChecked());
    QTest::mouseClick(form.CheckBarcode, Qt::LeftButton);
    ASSERT_TRUE(form.CheckBarcode->isChecked());
    // A sender in the lower left, as most cards have one.
    const char* const sender[] = {"150-0001", "東京都渋谷区神宮前3-2-1", "メゾン原宿201",
                                  "佐藤花子"};
    for (size_t i = 0; i < std::size(sender); ++i) TypeInto(form.Text2[i], sender[i]);
  }

  // The preview shows the addressee's code inside the printable area,
  // outside the postmark corner, and readable with 2 mm clear around it on the preview's page.
  static void ExpectThePreviewShows(const Form1& form, const char* code) {
    const auto& placed = form.session().barcodes.Placed();
    ASSERT_TRUE(placed.has_value()) << form.session().barcodes.Problem().toStdString();
    EXPECT_EQ(placed->text, code);
    EXPECT_DOUBLE_EQ(placed->points, kBarcodePoints);
    const MmRect& box = placed->box;
    EXPECT_GE(box.x, 10);
    EXPECT_GE(box.y, 10);
    EXPECT_LE(box.x + box.width, 100 - 10);
    EXPECT_LE(box.y + box.height, 148 - 10);
    EXPECT_TRUE(box.x >= 70 || box.y >= 35) << "in the postmark corner";
    ExpectReadsBackAt600(form.Picture5.Image(), BoxOf(box),
                         LyingOn(placed->run == BarcodeRun::Down, false), code);
  }

  // The queue's PDF page `page` shows the card upright, as the print system puts the printer's
  // page on the postcard it feeds: the printed bars stand where the preview put them, and read
  // back as the same code.
  static void ExpectPrintedAsThePreviewShows(const CustomerBarcodes::Printed& printed,
                                             const BarcodeOnPaper& onPreview, const QString& pdf,
                                             int page, const TempFolder& temp) {
    EXPECT_EQ(printed.text, onPreview.text);
    EXPECT_EQ(printed.run, onPreview.run);
    const QString png = QString::fromStdString((temp.path() / "page.png").string());
    ExpectReadsBackAt600(PdfPageAt600(pdf, page, png), BoxOf(onPreview.box),
                         LyingOn(onPreview.run == BarcodeRun::Down, false), onPreview.text);
  }

  TempFolder config;
  ScopedEnvironment configHome{"XDG_CONFIG_HOME", QString::fromStdString(config.path().string())};
};

TEST_F(CustomerBarcodeQueue, EachTypedAddresseePrintsItsCodeFromThePrintButton) {
  TestWorld world;
  auto form = world.Start();
  ASSERT_NO_FATAL_FAILURE(Prepare(world, *form));
  for (const Addressee& to : kSingle) {
    SCOPED_TRACE(to.code);
    TypeInto(form->Text1[0], "100-0013");
    TypeInto(form->Text1[1], to.line1);
    TypeInto(form->Text1[2], to.line2);
    TypeInto(form->Text1[3], to.line3);
    TypeInto(form->Text1[4], to.name);
    ASSERT_NO_FATAL_FAILURE(ExpectThePreviewShows(*form, to.code));
    const BarcodeOnPaper onPreview = *form->session().barcodes.Placed();

    const QStringList before = SpooledJobs();
    const size_t printedBefore = form->session().barcodes.PrintedBarcodes().size();
    StartPrintingWhenAsked(*form);
    form->CommandOptionMouseUp(4, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(form->session().barcodes.PrintedBarcodes().size(), printedBefore + 1);
    const QString pdf = PrintedJob(before, QString::fromUtf8(to.name).left(1));
    ASSERT_FALSE(pdf.isEmpty());
    ExpectPrintedAsThePreviewShows(form->session().barcodes.PrintedBarcodes().back(), onPreview,
                                   pdf, 1, world.temp);
  }
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST_F(CustomerBarcodeQueue, EachCardOfTheBatchPrintsItsOwnCode) {
  const Addressee kBatch[] = {
      {kSingle[0].line1, "", "", "丑野一郎", kSingle[0].code},
      {kSingle[1].line1, kSingle[1].line2, "", "戌井二郎", kSingle[1].code},
      {kSingle[2].line1, kSingle[2].line2, kSingle[2].line3, "申谷三郎", kSingle[2].code},
  };
  AddressBookWorld book;
  const auto record = [](const Addressee& to) {
    return std::vector<std::string>{"100-0013", to.line1,    to.line2, to.line3, to.name,
                                    "",         "[TextEnd]", "",       "-"};
  };
  int n = 0;
  for (const Addressee& to : kBatch) book.WriteRecord(3, "■" + std::to_string(++n), record(to));
  book.WriteHandOver(1, 3, record(kBatch[0]));
  auto form = book.Start();
  ASSERT_NO_FATAL_FAILURE(Prepare(book.world, *form));
  // Each record as the batch panel's next button shows it.
  std::vector<BarcodeOnPaper> previews;
  for (size_t i = 0; i < std::size(kBatch); ++i) {
    SCOPED_TRACE(kBatch[i].code);
    if (i > 0) form->CommandOptionMouseUp(32, Qt::LeftButton, Qt::NoModifier);
    ASSERT_NO_FATAL_FAILURE(ExpectThePreviewShows(*form, kBatch[i].code));
    previews.push_back(*form->session().barcodes.Placed());
  }

  const QStringList before = SpooledJobs();
  StartPrintingWhenAsked(*form);
  form->CommandOptionMouseUp(30, Qt::LeftButton, Qt::NoModifier);
  const auto& printed = form->session().barcodes.PrintedBarcodes();
  ASSERT_EQ(printed.size(), std::size(kBatch));
  const QString pdf = PrintedJob(before, QStringLiteral("丑"));
  ASSERT_FALSE(pdf.isEmpty());
  for (size_t i = 0; i < printed.size(); ++i) {
    SCOPED_TRACE(kBatch[i].code);
    EXPECT_EQ(printed[i].page, static_cast<int>(i) + 1);
    ExpectPrintedAsThePreviewShows(printed[i], previews[i], pdf, static_cast<int>(i) + 1,
                                   book.world.temp);
  }
  EXPECT_TRUE(book.world.messages.shown.empty());
}

}  // namespace
}  // namespace pk
