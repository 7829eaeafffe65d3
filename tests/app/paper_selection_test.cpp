#include <gtest/gtest.h>

#include "app/form1.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

class PaperSelection : public testing::Test {
 protected:
  void SetUp() override { form = world.Start(); }
  void Activate() { form->FirstActivation(); }
  double FrameMm(int pixels) const { return pixels / form->PixelsPerMm(); }

  TestWorld world;
  std::unique_ptr<Form1> form;
};

TEST_F(PaperSelection, WidePapersAreRefusedInVerticalWriting) {
  form->Combo1->setCurrentIndex(0);
  const struct { int chosen, kept; } cases[] = {{3, 2}, {5, 4}, {13, 0}, {14, 0}};
  for (const auto& c : cases) {
    form->ComboP->setCurrentIndex(7);
    world.messages.Expect(MessageAnswer::Ok);
    form->ComboP->setCurrentIndex(c.chosen);
    EXPECT_EQ(form->PaperIndex(), c.kept) << c.chosen;
    ASSERT_FALSE(world.messages.shown.empty());
    EXPECT_EQ(world.messages.shown.back().text,
              QStringLiteral("縦書き書式で横長用紙へのは印刷できません\r\n縦長で使用して下さい"));
    EXPECT_EQ(world.messages.shown.back().icon, MessageIcon::Exclamation);
  }
  EXPECT_TRUE(world.messages.AllAnswered());
}

TEST_F(PaperSelection, WidePapersInHorizontalWritingShowTheFeedNoteAndTheStampTopRight) {
  form->ComboP->setCurrentIndex(3);
  EXPECT_EQ(form->PaperIndex(), 3);
  EXPECT_FALSE(form->LabelYoko->isHidden());
  EXPECT_EQ(form->LabelSize[0]->text(), QStringLiteral("205"));
  EXPECT_EQ(form->LabelSize[1]->text(), QStringLiteral("90"));
  EXPECT_EQ(form->TextIchi[3]->text(), QStringLiteral("20"));
  const QRect box = form->ShapeKitte->geometry();
  EXPECT_NEAR(FrameMm(form->Picture2->width() - box.right() - 1), 0.6 * 7.6, 0.5);
  form->ComboP->setCurrentIndex(0);
  EXPECT_TRUE(form->LabelYoko->isHidden());
  EXPECT_NEAR(FrameMm(form->ShapeKitte->x()), 0.9 * 7.6, 0.5);
  EXPECT_EQ(form->TextIchi[3]->text(), QStringLiteral("0"));
}

TEST_F(PaperSelection, TheNewYearQuestionComesOnlyAfterTheFirstActivation) {
  form->CheckS[1]->setChecked(true);
  form->ComboP->setCurrentIndex(1);  // still loading: nothing is asked
  EXPECT_TRUE(world.messages.shown.empty());
  EXPECT_FALSE(form->ImageNenga->isHidden());
  EXPECT_TRUE(form->ShapeKitte->isHidden());
  Activate();  // runs the selection again, still without a question
  EXPECT_TRUE(world.messages.shown.empty());

  form->ComboP->setCurrentIndex(0);
  world.messages.Expect(MessageAnswer::No);
  form->ComboP->setCurrentIndex(1);
  EXPECT_FALSE(form->CheckS[1]->isChecked());
  EXPECT_EQ(world.messages.shown.back().text, QStringLiteral("差出人を表に印刷しますか？"));
  EXPECT_EQ(world.messages.shown.back().buttons, MessageButtons::YesNo);
  form->ComboP->setCurrentIndex(0);
  world.messages.Expect(MessageAnswer::Yes);
  form->ComboP->setCurrentIndex(1);
  EXPECT_TRUE(form->CheckS[1]->isChecked());
}

TEST_F(PaperSelection, TheSizeStepFollowsThePaperAndEveryChoiceResetsIt) {
  Activate();
  form->Option1[2]->setChecked(true);
  EXPECT_FLOAT_EQ(form->session().State().FontScale, 1.4f);
  form->ComboP->setCurrentIndex(7);
  EXPECT_TRUE(form->Option1[1]->isChecked());
  EXPECT_FLOAT_EQ(form->session().State().FontScale, 1.2f);
  form->Option1[2]->setChecked(true);
  EXPECT_FLOAT_EQ(form->session().State().FontScale, 1.25f);
  form->Option1[0]->setChecked(true);
  EXPECT_FLOAT_EQ(form->session().State().FontScale, 1.0f);
  form->ComboP->setCurrentIndex(0);
  EXPECT_FLOAT_EQ(form->session().State().FontScale, 1.2f);
}

TEST_F(PaperSelection, TheFrameIsThePaperAtItsPreviewScale) {
  form->ComboP->setCurrentIndex(12);
  EXPECT_NEAR(FrameMm(form->Picture2->contentsRect().width()), 96, 0.5);
  EXPECT_NEAR(FrameMm(form->Picture2->contentsRect().height()), 132.8, 0.5);
  EXPECT_EQ(form->LabelSize[0]->text(), QStringLiteral("240"));
  EXPECT_FLOAT_EQ(form->session().State().PreviewScale, 0.4f);
  // Centred below the top bands and left of the postal-code button.
  const double left = FrameMm(form->Picture2->x());
  EXPECT_NEAR(left * 2 + 96, FrameMm(form->CommandOption[5]->x()), 0.6);
  const double top = FrameMm(form->Picture2->y());
  EXPECT_NEAR((top - 33) * 2 + 132.8, FrameMm(form->height()) - 33, 0.6);
}

}  // namespace
}  // namespace pk
