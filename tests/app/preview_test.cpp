#include <gtest/gtest.h>

#include <QImage>

#include "app/form1.h"
#include "layout/recording_surface.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

// A window whose preview redraws are recorded as they reach the paper page.
class Preview : public testing::Test {
 protected:
  void SetUp() override {
    form = world.Start();
    recorder = std::make_unique<RecordingSurface>(world.shaper, &form->Picture5);
    form->SetPreviewRecorder(recorder.get());
  }
  void TearDown() override { form->SetPreviewRecorder(nullptr); }

  // The texts of the last redraw only.
  std::vector<DrawnText> Redraw() {
    const size_t before = recorder->Drawn().size();
    form->RefreshPreview();
    return {recorder->Drawn().begin() + static_cast<long>(before), recorder->Drawn().end()};
  }
  static const DrawnText* Find(const std::vector<DrawnText>& drawn, TextView text) {
    for (const DrawnText& d : drawn)
      if (d.text == text) return &d;
    return nullptr;
  }

  TestWorld world;
  std::unique_ptr<Form1> form;
  std::unique_ptr<RecordingSurface> recorder;
};

TEST_F(Preview, NothingIsDrawnBeforeTheFirstActivationAndEveryEditRedrawsAfterIt) {
  form->Text1[4]->setText(QStringLiteral("山田"));
  EXPECT_TRUE(recorder->Drawn().empty());
  form->FirstActivation();
  EXPECT_TRUE(form->PreviewReady);
  ASSERT_NE(Find(recorder->Drawn(), U"山田　様"), nullptr);
  const size_t after_activation = recorder->Drawn().size();
  form->Text1[1]->setText(QStringLiteral("東京都"));
  EXPECT_GT(recorder->Drawn().size(), after_activation);
  EXPECT_NE(Find(recorder->Drawn(), U"東京都"), nullptr);
}

TEST_F(Preview, TheWrappersSetTheSenderShiftPerPaperAndDirection) {
  form->FirstActivation();
  form->TextPs[0]->setText(QStringLiteral("3"));
  form->TextPs[1]->setText(QStringLiteral("3"));
  form->TextPs[7]->setText(QStringLiteral("3"));
  const struct {
    int direction, paper;
    float shift;
    short span;
  } cases[] = {
      {1, 0, -2, 0}, {0, 0, 3, 0}, {1, 1, -11, -12}, {0, 1, -11, -12}, {1, 7, 3, 0}, {0, 7, 3, 0},
  };
  for (const auto& c : cases) {
    form->Combo1->setCurrentIndex(c.direction);
    if (c.paper == 1 && form->PaperIndex() != 1) world.messages.Expect(MessageAnswer::Yes);
    form->ComboP->setCurrentIndex(c.paper);
    form->RefreshPreview();
    EXPECT_FLOAT_EQ(form->session().Origins().SenderShift, c.shift)
        << c.direction << " " << c.paper;
    EXPECT_EQ(form->session().Origins().AddresseeSpanAdjust, c.span)
        << c.direction << " " << c.paper;
    EXPECT_EQ(form->session().Origins().OriginX, 0);
    EXPECT_EQ(form->session().Origins().OriginY, 0);
    EXPECT_EQ(form->TextIchi[2]->text(), QStringLiteral("3"));
  }
  EXPECT_TRUE(world.messages.AllAnswered());
}

TEST_F(Preview, TheSquareNo2EnvelopeIsLaidOutOnA4AndKeepsItsOwnSize) {
  form->Combo1->setCurrentIndex(0);
  form->ComboP->setCurrentIndex(12);
  form->Text1[1]->setText(QStringLiteral("東京都"));
  form->FirstActivation();
  const auto drawn = Redraw();
  const DrawnText* address = Find(drawn, U"東京都");
  ASSERT_NE(address, nullptr);
  EXPECT_NEAR(address->x, 0.9 * 210, 0.01);
  EXPECT_EQ(form->LabelSize[0]->text(), QStringLiteral("240"));
  EXPECT_EQ(form->LabelSize[1]->text(), QStringLiteral("332"));
  const QImage& page = form->Picture5.Image();
  EXPECT_NEAR(page.width() / form->Picture5.PixelsPerMm(), 240, 0.5);
  EXPECT_NEAR(page.height() / form->Picture5.PixelsPerMm(), 332, 0.5);
}

TEST_F(Preview, ThePreviewFrameShowsTheWholePaper) {
  form->Text1[4]->setText(QStringLiteral("山田"));
  form->FirstActivation();
  const QPixmap shown = form->Picture2->pixmap();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.deviceIndependentSize().toSize(), form->Picture2->contentsRect().size());
  // Something dark was drawn: the name.
  const QImage image = shown.toImage();
  bool ink = false;
  for (int y = 0; y < image.height() && !ink; ++y)
    for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 100;
  EXPECT_TRUE(ink);
}

TEST(LineBreaks, AreRemovedFromAddressFieldsALoneLfToo) {
  TestWorld world;
  auto form = world.Start();
  form->Text1[1]->setText(QStringLiteral("東京\r\n都\r港区\n一"));
  EXPECT_EQ(form->Text1[1]->text(), QStringLiteral("東京都港区一"));
  form->Text2[5]->setText(QStringLiteral("a\r\nb"));
  EXPECT_EQ(form->Text2[5]->text(), QStringLiteral("ab"));
}

// The New Year card's face shows the sender's postal-code boxes where the layout sets the
// sender's digits, so each digit sits inside a box of the picture.
TEST_F(Preview, TheSendersDigitsSitInTheBoxesOfTheNewYearFace) {
  form->Combo1->setCurrentIndex(0);
  form->ComboP->setCurrentIndex(1);
  form->Text2[0]->setText(QStringLiteral("123-4567"));
  form->FirstActivation();
  const QImage face = form->ImageNenga->pixmap().toImage();
  ASSERT_FALSE(face.isNull());
  const double dots = face.width() / 100.0;
  // The millimetres from (x, y) to the first drawn pixel in the direction (dx, dy), up to 5 mm.
  const auto reach = [&](double x, double y, int dx, int dy) {
    for (int step = 0; step <= 5 * dots; ++step) {
      const QPoint at(qRound(x * dots) + dx * step, qRound(y * dots) + dy * step);
      if (face.valid(at) && qAlpha(face.pixel(at)) > 0) return step / dots;
    }
    return 5.0;
  };
  int digits = 0;
  for (const DrawnText& d : Redraw()) {
    if (d.text.size() != 1 || d.text[0] < U'１' || d.text[0] > U'７' || d.y < 100) continue;
    ++digits;
    // A full-width digit: its cell is as wide as it is high.
    const double em = d.size * 25.4 / 72;
    const double x = d.x + em / 2;
    const double y = d.y + em / 2;
    SCOPED_TRACE(testing::Message() << "digit at " << d.x << ", " << d.y);
    const double up = reach(x, y, 0, -1), down = reach(x, y, 0, 1);
    const double left = reach(x, y, -1, 0), right = reach(x, y, 1, 0);
    // A box around the digit's ink, centred on it, and nothing of the face inside it.
    EXPECT_GT(std::min(up, down), em / 3);
    EXPECT_LT(std::max(up, down), em / 2 + 1.5);
    EXPECT_GT(std::min(left, right), em / 4);
    EXPECT_LT(std::max(left, right), em / 2 + 0.5);
    EXPECT_NEAR(up, down, 0.5);
    EXPECT_NEAR(left, right, 0.5);
  }
  EXPECT_EQ(digits, 7);
}

}  // namespace
}  // namespace pk
