#include "model/card_printer.h"

#include <gtest/gtest.h>

#include "layout/recording_surface.h"
#include "model/card_session.h"
#include "platform/printer.h"
#include "platform/printer_recorder.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

// A group of three records handed over by the address book, printed by the card printer with no
// window: each record is read into the session, fitted as the preview fits it and printed.
class CardPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    world.temp.Write("drive/pkpath.txt", (world.temp.path() / "book").string() + "\r\n");
    WriteData("add28L.ini", {});
    WriteData("add5.sys", {"1", "3"});
    for (int i = 1; i <= 3; ++i)
      world.temp.Write(
          "book/Add_Data/Gro3/■" + std::to_string(i),
          CrLfFile({Cp932("100-000" + std::to_string(i)), Cp932("東京都千代田区"), "1-1", "",
                    Cp932("名前" + std::to_string(i)), "", "[TextEnd]", "", "-"}));
    session.StartUp();
    ASSERT_TRUE(session.ReceiveHandOver({}));
  }
  void WriteData(const std::string& file, const std::vector<std::string>& lines) const {
    world.temp.Write(std::filesystem::path("appdata/pktovari28") / file, CrLfFile(lines));
  }
  std::unique_ptr<Printer> PdfPrinter() {
    return std::make_unique<Printer>(
        world.shaper, QString::fromStdString((world.temp.path() / "run.pdf").string()));
  }
  // The texts on `page` (from 1) of what a recorder passed on to the printer.
  static std::vector<Text> TextsOn(const std::vector<DrawnText>& drawn,
                                   const std::vector<int>& pages, int page) {
    std::vector<Text> texts;
    for (size_t i = 0; i < drawn.size(); ++i)
      if (pages[i] == page) texts.push_back(drawn[i].text);
    return texts;
  }

  TestWorld world;
  CardSession session{world.services};
};

TEST_F(CardPrinterTest, EachRecordOfTheRangePrintsOnItsOwnPageWithThePreviewsTexts) {
  ASSERT_EQ(session.GroupCount(), 3);
  // What the preview draws for each record is what its page carries.
  std::vector<std::vector<Text>> previews;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(session.SelectBatchEntry(i));
    RecordingSurface preview(world.shaper);
    session.DrawPreview(preview);
    std::vector<Text> texts;
    for (const DrawnText& drawn : preview.Drawn()) texts.push_back(drawn.text);
    previews.push_back(texts);
  }
  ASSERT_TRUE(session.SelectBatchEntry(0));

  auto printer = PdfPrinter();
  PrinterRecorder recorder(world.shaper, *printer);
  CardPrinter cards(session);
  QStringList printed;
  BatchProgressCalls calls;
  calls.printed = [&printed](const QString& entry) { printed << entry; };
  ASSERT_EQ(cards.PrintRange(*printer, recorder, PrintChoice{}, 1, 3, calls),
            BatchOutcome::Printed);
  EXPECT_EQ(printer->PageCount(), 3);
  EXPECT_EQ(printed,
            (QStringList{QStringLiteral("■1"), QStringLiteral("■2"), QStringLiteral("■3")}));
  for (int page = 1; page <= 3; ++page)
    EXPECT_EQ(TextsOn(recorder.Drawn(), recorder.pages, page), previews[page - 1]) << page;
  // The session holds the last record read, selected in the driving list.
  EXPECT_EQ(session.State().entry.Text1[4], U"名前3");
  EXPECT_EQ(session.CurrentRecord(), 2);
}

TEST_F(CardPrinterTest, ARefusedRangeReadsNoRecordAndPrintsNothing) {
  const WindowState before = session.State();
  auto printer = PdfPrinter();
  CardPrinter cards(session);
  world.messages.Expect(MessageAnswer::Ok);
  EXPECT_EQ(cards.PrintRange(*printer, *printer, PrintChoice{}, 3, 1), BatchOutcome::Stopped);
  ASSERT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(world.messages.shown.front().text, QStringLiteral("範囲指定が正しくありません"));
  EXPECT_EQ(session.CurrentRecord(), 0);
  EXPECT_EQ(printer->PageCount(), 0);
  EXPECT_EQ(session.State().entry.Text1, before.entry.Text1);
}

// Official postcard, horizontal, Auto-1: the page set-up turns the corrections into the origins
// the printed layouts add, while the preview keeps its own.
TEST_F(CardPrinterTest, TheCardPrintsAtTheSetUpsOriginsAndTheCalibrationSheetTakesTheSame) {
  ASSERT_EQ(session.State().paper, 0);
  ASSERT_FALSE(session.State().Vertical());
  session.SetAdjustment(0, 0, QStringLiteral("1.5"));
  session.SetAdjustment(0, 1, QStringLiteral("-2"));
  auto printer = PdfPrinter();
  CardPrinter cards(session);
  ASSERT_EQ(cards.PrintAddress(*printer, *printer, PrintChoice{}), BatchOutcome::Printed);
  EXPECT_EQ(printer->PageCount(), 1);
  const LayoutOrigins printed = cards.LastSetUp().origins;
  EXPECT_FLOAT_EQ(printed.OriginX, -2 - 2);
  EXPECT_FLOAT_EQ(printed.OriginY, -5 + 1.5f);
  EXPECT_FLOAT_EQ(session.Origins().OriginX, 0);
  EXPECT_FLOAT_EQ(session.Origins().OriginY, 0);

  auto sheet = PdfPrinter();
  ASSERT_TRUE(cards.PrintCalibrationSheet(*sheet, PrintChoice{}));
  EXPECT_EQ(sheet->PageCount(), 1);
  EXPECT_FLOAT_EQ(cards.PrintedLayoutInput().OriginX, printed.OriginX);
  EXPECT_FLOAT_EQ(cards.PrintedLayoutInput().OriginY, printed.OriginY);
}

}  // namespace
}  // namespace pk
