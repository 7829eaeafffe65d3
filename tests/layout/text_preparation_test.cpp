/*
 * Checks the captions and font settings that PrepareAddresseeTexts and PrepareSenderTexts store in
 * LabelP1 and LabelP2, one label per entry field, before anything is drawn. Captions are the typed
 * text turned full width. Digits and dashes become kanji unless autoKanjiCancel is set, and names
 * are joined to their honorifics.
 */
#include "layout/text_preparation.h"

#include <gtest/gtest.h>

#include "fake_shaper.h"

namespace pk {
namespace {

class TextPreparationTest : public ::testing::Test {
 protected:
  TextPreparationTest() {
    input.face = U"明朝";
    input.FontScale = 1;
  }

  FakeShaper shaper;
  LayoutInput input;
  Measurers measurers{&shaper};
};

TEST_F(TextPreparationTest, AddresseeCaptions) {
  const struct {
    const char* what;
    size_t field;
    Text typed;
    Text honorific;  // of the name in `field`
    bool autoKanjiCancel;
    Text caption;
  } cases[] = {
      {"digits and dashes to kanji", 1, U"1-2-3", U"", false, U"一ー二ー三"},
      {"kanji numerals turned off", 2, U"1-2-3", U"", true, U"１ー２ー３"},
      {"full-width hyphen-minus", 1, U"3－5", U"", false, U"三ー五"},
      {"horizontal bar", 3, U"3―5", U"", false, U"三ー五"},
      {"a break marker in line 3", 3, U"A\\nB", U"", false, U"Ａ\r\nＢ"},
      {"postal code stays Arabic", 0, U"1😀2", U"", false, U"１-２"},
      {"honorific without a name", 4, U"", U"様", false, U""},
      {"name without honorific", 4, U"山田", U"", false, U"山田"},
      {"name and honorific in full width", 4, U"ya?da", U"様", false, U"ｙａ？ｄａ　様"},
      {"lost character in a name alone", 4, U"山😀", U"", false, U"山-"},
      {"name 2 on two lines", 5, U"太郎\\n花子", U"御中", false, U"太郎　御中\r\n花子　御中"},
      {"name 2 on two lines, no honorific", 5, U"太郎\\n花子", U"", false, U"太郎　\r\n花子"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Resetting the entry keeps one case's text from showing up in the label checked by the next
    // case.
    input.entry = {};
    input.entry.Text1[c.field] = c.typed;
    // Fields 4 and 5 are the names; their honorifics are at 0 and 1 of ComboKeisyou.
    if (c.field >= 4) input.entry.ComboKeisyou[c.field - 4] = c.honorific;
    input.autoKanjiCancel = c.autoKanjiCancel;
    PrepareAddresseeTexts(input, measurers);
    // The postal code in field 0 keeps full-width digits, a character that cannot be kept becomes
    // "-", and each line of a broken name 2 gets its own honorific, or a trailing full-width space
    // when there is none.
    EXPECT_EQ(measurers.LabelP1[c.field].Caption, c.caption);
  }
}

TEST_F(TextPreparationTest, SenderCaptions) {
  input.entry.Text2 = {U"123-4567", U"港区1-2", U"ビル3F", U"第3課", U"2号", U"03-1234"};
  PrepareSenderTexts(input, measurers);
  const Text captions[] = {U"一二三ー四五六七", U"港区一ー二", U"ビル三Ｆ",
                           U"第３課",           U"２号",       U"〇三ー一二三四"};
  // Sender fields 3 and 4 keep full-width digits, while the other four turn digits and dashes into
  // kanji.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(measurers.LabelP2[i].Caption, captions[i]) << i;
}

TEST_F(TextPreparationTest, FacesAndBaseSizes) {
  PrepareAddresseeTexts(input, measurers);
  PrepareSenderTexts(input, measurers);
  // These are the sizes at FontScale 1; at 1.2 they become 20.16 and 33.6 pt, the sizes the
  // vertical addressee tests start from.
  const double addressee[] = {16.8, 16.8, 16.8, 16.8, 28, 28};
  const double sender[] = {9.8, 9.8, 9.8, 12.6, 12.6, 7.0};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(measurers.LabelP1[i].FontSize, addressee[i], 1e-9);
    EXPECT_NEAR(measurers.LabelP2[i].FontSize, sender[i], 1e-9);
    // Every label, addressee and sender alike, gets the "@" face, the one drawn vertically.
    EXPECT_EQ(measurers.LabelP1[i].FontName, U"@明朝");
    EXPECT_EQ(measurers.LabelP2[i].FontName, U"@明朝");
  }
}

}  // namespace
}  // namespace pk
