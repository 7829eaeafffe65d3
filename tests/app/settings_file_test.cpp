#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/form1.h"
#include "platform/typesetting/face_catalogue.h"
#include "support/file_size_limit.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

const std::filesystem::path kSettings = "appdata/pktovari28/tovari.ini";

// The 1-based line of the stored adjustment table that holds column c of paper i.
size_t TableLine(int i, int c) {
  return 27 + 3 * i + c;
}

// A settings file as this version writes it, with `face` as the typeface.
std::vector<std::string> StoredSettings(const QString& face) {
  std::vector<std::string> lines = {"Ver. 28.00     ",
                                    " 0 ",
                                    " 0 ",
                                    " 0 ",
                                    Cp932(face.toStdString()),
                                    Cp932("様"),
                                    "",
                                    "%#$#$%100-0001",
                                    "",
                                    Cp932("%#$#$%東京都千代田区"),
                                    "",
                                    "%#$#$%1#$%&2",
                                    "",
                                    "%#$#$%",
                                    "",
                                    Cp932("%#$#$%山田太郎"),
                                    "",
                                    Cp932("%#$#$%山田花子"),
                                    Cp932("見積書在中"),
                                    " 1 ",
                                    "",
                                    "",
                                    "Ver8.03",
                                    " 1 ",
                                    " 255 ",
                                    "Ver10"};
  lines.resize(71, "0");
  lines[TableLine(2, 0) - 1] = "1.5";
  lines[TableLine(2, 1) - 1] = "-2";
  lines[TableLine(2, 2) - 1] = "-0.25";
  for (const char* line : {"御中", "2", "0", "1", "1", ""}) lines.push_back(Cp932(line));
  return lines;
}

TEST(SettingsFile, AStoredFileLoadsAndIsWrittenBackByteForByte) {
  TestWorld world;
  std::vector<std::string> lines = StoredSettings(world.faces.DefaultFace());
  // Beyond ASCII but in the code page: a circled digit, a variant kanji, a full-width tilde
  // and half-width katakana.
  lines[10 - 1] = "%#$#$%\x87\x40\xFB\xFC\x81\x60\xB1\xB2\xB3";
  const std::string stored = CrLfFile(lines);
  world.temp.Write(kSettings, stored);

  auto form = world.Start();
  EXPECT_EQ(form->Text1[0]->text(), QStringLiteral("100-0001"));
  EXPECT_EQ(form->Text1[1]->text(), QStringLiteral("①髙～ｱｲｳ"));
  EXPECT_EQ(form->Text1[2]->text(), QStringLiteral("1,2"));
  EXPECT_EQ(form->Text1[3]->text(), QString());
  EXPECT_EQ(form->Text1[5]->text(), QStringLiteral("山田花子"));
  EXPECT_EQ(form->ComboKeisyou[0]->currentText(), QStringLiteral("様"));
  EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QStringLiteral("御中"));
  EXPECT_EQ(form->ComboFont->currentText(), world.faces.DefaultFace());
  EXPECT_EQ(form->ComboStm->currentText(), QStringLiteral("見積書在中"));
  EXPECT_TRUE(form->CheckS[2]->isChecked());
  EXPECT_EQ(form->StampColour(), 255);
  EXPECT_EQ(form->TextPt[2]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextPy[2]->text(), QStringLiteral("-2"));
  // Longer than a cell lets the user type, yet kept whole.
  EXPECT_EQ(form->TextPs[2]->text(), QStringLiteral("-0.25"));
  EXPECT_EQ(form->Combo1->currentIndex(), 1);
  EXPECT_EQ(form->PaperIndex(), 2);
  EXPECT_FALSE(form->CheckS[0]->isChecked());
  EXPECT_TRUE(form->CheckAutoKanjiCancel->isChecked());

  form->Shutdown();
  EXPECT_EQ(world.temp.Read(kSettings), stored);
}

TEST(SettingsFile, WhatTheUserLeftComesBackAfterARestart) {
  TestWorld world;
  const QString address[] = {QStringLiteral("100-0001"),   QStringLiteral("東京都,港区"),
                             QStringLiteral("A#$%&B"),     QStringLiteral("X%#$#$%Y"),
                             QStringLiteral("café,通り😀"), QStringLiteral("山田 太郎")};
  QString face;
  {
    auto form = world.Start();
    ASSERT_GE(form->ComboFont->count(), 2);
    face = form->ComboFont->itemText(form->ComboFont->currentIndex() == 0 ? 1 : 0);
    form->ComboFont->setCurrentText(face);
    for (int k = 0; k < 6; ++k) form->Text1[k]->setText(address[k]);
    form->ComboKeisyou[0]->setCurrentIndex(1);
    form->ComboKeisyou[1]->setCurrentText(QStringLiteral("先生"));
    form->Combo1->setCurrentIndex(0);
    form->Text2[3]->setText(QStringLiteral("差出 一郎"));
    form->ComboP->setCurrentIndex(7);
    form->TextPt[7]->setText(QStringLiteral("1,5"));
    form->TextPy[7]->setText(QStringLiteral("-2"));
    form->TextPs[7]->setText(QStringLiteral("3mm"));
    form->TextPs[14]->setText(QStringLiteral("-.25"));
    form->TextIchi[0]->setText(QStringLiteral("1,5"));
    form->TextIchi[2]->setText(QStringLiteral("abc"));
    form->CheckS[0]->setChecked(false);
    form->CheckS[1]->setChecked(false);
    form->CheckAutoKanjiCancel->setChecked(true);
    form->Shutdown();
  }

  const std::string bytes = world.temp.Read(kSettings);
  // 77 lines, each ended by CR LF and by nothing else.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 77);
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  const std::vector<std::string> lines = CrLfLines(bytes);
  ASSERT_EQ(lines.size(), 77u);
  const std::pair<size_t, std::string> expected[] = {
      {1, "Ver. 28.00     "},
      {2, " 1.5 "},
      {3, "-2 "},
      {4, " 0 "},
      {5, Cp932(face.toStdString())},
      {6, Cp932("御中")},
      {7, ""},
      {8, "%#$#$%100-0001"},
      {10, Cp932("%#$#$%東京都#$%&港区")},
      {12, "%#$#$%A#$%&B"},
      {14, "%#$#$%X%#$#$%Y"},
      // Characters the code page cannot hold become "?", and only they.
      {16, Cp932("%#$#$%caf?#$%&通り?")},
      {20, " 0 "},
      {23, "Ver8.03"},
      {24, " 0 "},
      {25, " 0 "},
      {26, "Ver10"},
      {TableLine(0, 0), "0"},
      {TableLine(7, 0), "1.5"},
      {TableLine(7, 1), "-2"},
      {TableLine(7, 2), "3"},
      {TableLine(14, 2), "-0.25"},
      {72, Cp932("先生")},
      {73, "7"},
      {74, "0"},
      {75, "0"},
      {76, "1"},
      {77, ""},
  };
  for (const auto& [number, line] : expected) EXPECT_EQ(lines[number - 1], line) << number;

  auto form = world.Start();
  EXPECT_EQ(form->Text1[1]->text(), address[1]);
  EXPECT_EQ(form->Text1[2]->text(), QStringLiteral("A,B"));
  EXPECT_EQ(form->Text1[3]->text(), QStringLiteral("XY"));
  EXPECT_EQ(form->Text1[4]->text(), QStringLiteral("caf?,通り?"));
  EXPECT_EQ(form->Text1[5]->text(), address[5]);
  EXPECT_EQ(form->ComboKeisyou[0]->currentText(), QStringLiteral("御中"));
  EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QStringLiteral("先生"));
  EXPECT_EQ(form->ComboFont->currentText(), face);
  EXPECT_EQ(form->Combo1->currentIndex(), 0);
  EXPECT_EQ(form->session().State().ProfileDirection, 0);
  EXPECT_EQ(form->Text2[3]->text(), QStringLiteral("差出 一郎"));
  EXPECT_EQ(form->PaperIndex(), 7);
  EXPECT_EQ(form->TextPt[7]->text(), QStringLiteral("1.5"));
  EXPECT_EQ(form->TextPy[7]->text(), QStringLiteral("-2"));
  EXPECT_EQ(form->TextPs[7]->text(), QStringLiteral("3"));
  EXPECT_EQ(form->TextPs[14]->text(), QStringLiteral("-0.25"));
  EXPECT_FALSE(form->CheckS[0]->isChecked());
  EXPECT_TRUE(form->CheckS[1]->isChecked());
  EXPECT_TRUE(form->CheckAutoKanjiCancel->isChecked());
  EXPECT_TRUE(world.messages.shown.empty());
}

TEST(SettingsFile, AWriteThatFailsKeepsTheFormerFileAndTellsTheUserOnce) {
  TestWorld world;
  world.Start()->Shutdown();
  const std::string former = world.temp.Read(kSettings);
  ASSERT_FALSE(former.empty());

  auto form = world.Start();
  form->Text1[1]->setText(QStringLiteral("新しい住所"));
  // A full disk: the settings and the sender profile are each kept and each told of once.
  world.messages.Expect(MessageAnswer::Ok);
  world.messages.Expect(MessageAnswer::Ok);
  {
    const FileSizeLimit full_disk;
    form->Shutdown();
  }
  EXPECT_EQ(world.temp.Read(kSettings), former);
  ASSERT_EQ(world.messages.shown.size(), 2u);
  EXPECT_TRUE(world.messages.shown[0].text.contains(QStringLiteral("tovari.ini")));
  EXPECT_TRUE(world.messages.shown[1].text.contains(QStringLiteral("tovariS1.ini")));
  EXPECT_EQ(world.messages.shown[0].title, Form1::kCaption);
  EXPECT_EQ(world.messages.shown[0].icon, MessageIcon::Exclamation);
  // Closing the window after the shutdown does not run it again.
  form->close();
  EXPECT_EQ(world.messages.shown.size(), 2u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.DataFolder()), {}), 2);
}

// A hand-edited file: the table's numbers come back in the plain form, never with an exponent,
// and the stamp switch and colour keep whatever number they held.
TEST(SettingsFile, HandEditedValuesAreWrittenBackPlainAndTheStampValuesKept) {
  TestWorld world;
  std::vector<std::string> lines = StoredSettings(world.faces.DefaultFace());
  const std::pair<size_t, std::pair<std::string, std::string>> cases[] = {
      {TableLine(0, 0), {"12345678", "12345678"}},
      {TableLine(0, 1), {"1e-7", "0.0000001"}},
      {TableLine(0, 2), {"123456.789", "123456.789"}},
      {TableLine(1, 0), {"+2.50mm", "2.5"}},
      {TableLine(1, 1), {"2E3", "2000"}},
      {TableLine(1, 2), {"-0.125", "-0.125"}},
      {24, {" 2 ", " 2 "}},
      {25, {" 65280 ", " 65280 "}},
  };
  for (const auto& [number, values] : cases) lines[number - 1] = values.first;
  world.temp.Write(kSettings, CrLfFile(lines));
  world.Start()->Shutdown();
  const std::vector<std::string> written = CrLfLines(world.temp.Read(kSettings));
  ASSERT_EQ(written.size(), 77u);
  for (const auto& [number, values] : cases)
    EXPECT_EQ(written[number - 1], values.second) << number << ": " << values.first;

  // Red, 255, is what a click on the swatch turns any other colour into, and back to black.
  lines[25 - 1] = " 16711680 ";
  world.temp.Write(kSettings, CrLfFile(lines));
  auto form = world.Start();
  form->LabelStmCoClick();
  form->Shutdown();
  EXPECT_EQ(CrLfLines(world.temp.Read(kSettings))[25 - 1], " 0 ");
}

struct LoadCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;
  std::function<void(const Form1&)> check;
};

TEST(SettingsFile, OlderShortAndOddFilesLoadAsFarAsTheyGo) {
  const auto start_values = [](const Form1& form) {
    EXPECT_FALSE(form.CheckS[2]->isChecked());
    EXPECT_EQ(form.StampColour(), 0);
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(form.TextPt[i]->text(), QStringLiteral("0")) << i;
      EXPECT_EQ(form.TextPs[i]->text(), QStringLiteral("0")) << i;
    }
  };
  const LoadCase cases[] = {
      {"an older version: no stamp block and no table",
       [](auto& lines) {
         lines.resize(22);
         for (const char* line : {"Ver7", "", "殿", "4", "0", "1", "1", ""})
           lines.push_back(Cp932(line));
       },
       [&](const Form1& form) {
         start_values(form);
         EXPECT_EQ(form.Text1[4]->text(), QStringLiteral("山田太郎"));
         EXPECT_EQ(form.ComboKeisyou[1]->currentText(), QStringLiteral("殿"));
         EXPECT_EQ(form.PaperIndex(), 4);
         EXPECT_FALSE(form.CheckS[0]->isChecked());
         EXPECT_TRUE(form.CheckAutoKanjiCancel->isChecked());
       }},
      {"a file that ends after line 22", [](auto& lines) { lines.resize(22); },
       [&](const Form1& form) {
         start_values(form);
         EXPECT_EQ(form.Text1[5]->text(), QStringLiteral("山田花子"));
         EXPECT_EQ(form.ComboKeisyou[1]->currentText(), QString());
         EXPECT_EQ(form.PaperIndex(), 0);
         EXPECT_TRUE(form.CheckS[0]->isChecked());
         EXPECT_FALSE(form.CheckAutoKanjiCancel->isChecked());
       }},
      {"an empty addressee switch", [](auto& lines) { lines[74 - 1] = ""; },
       [](const Form1& form) {
         EXPECT_TRUE(form.CheckS[0]->isChecked());
         EXPECT_EQ(form.PaperIndex(), 2);
       }},
      {"a paper index past the list", [](auto& lines) { lines[73 - 1] = "15"; },
       [](const Form1& form) {
         EXPECT_EQ(form.PaperIndex(), 0);
         EXPECT_FALSE(form.CheckS[0]->isChecked());
       }},
      {"a writing direction past the list", [](auto& lines) { lines[20 - 1] = " 2 "; },
       [](const Form1& form) {
         EXPECT_EQ(form.Combo1->currentIndex(), 1);
         EXPECT_EQ(form.session().State().ProfileDirection, 1);
         EXPECT_EQ(form.PaperIndex(), 2);
       }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    std::vector<std::string> lines = StoredSettings(world.faces.DefaultFace());
    c.edit(lines);
    world.temp.Write(kSettings, CrLfFile(lines));
    auto form = world.Start();
    c.check(*form);
    EXPECT_EQ(form->Text1[2]->text(), QStringLiteral("1,2"));
    EXPECT_TRUE(world.messages.shown.empty());
  }
}

// A file cut off anywhere: the lines it lacks keep their start values, whatever its last line
// holds, and the next close saves those values rather than copies of that line.
TEST(SettingsFile, ACutOffFileLeavesTheLinesItLacksAtTheirStartValues) {
  const struct {
    size_t kept;
    const char* address2;  // Text1(2) as the file leaves it
    bool stamp;            // whether the stamp block was read
    const char* honorific;
  } cases[] = {
      {0, "", false, "様"},
      {10, "", false, "様"},
      {12, "1,2", false, "様"},
      {20, "1,2", false, "様"},
      // Older versions' files end after a whole section and kept no second honorific.
      {22, "1,2", false, ""},
      {25, "1,2", true, ""},
      {40, "1,2", true, "様"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    TestWorld world;
    std::vector<std::string> lines = StoredSettings(world.faces.DefaultFace());
    lines.resize(c.kept);
    // A last line with text runs out without its line end, as a write cut short leaves it.
    std::string bytes = CrLfFile(lines);
    if (!lines.empty() && !lines.back().empty()) bytes.resize(bytes.size() - 2);
    world.temp.Write(kSettings, bytes);
    auto form = world.Start();
    EXPECT_EQ(form->Text1[1]->text(), c.kept >= 10 ? QStringLiteral("東京都千代田区") : QString());
    EXPECT_EQ(form->Text1[2]->text(), QString::fromUtf8(c.address2));
    EXPECT_EQ(form->Text1[3]->text(), QString());
    EXPECT_EQ(form->Text1[4]->text(), c.kept >= 16 ? QStringLiteral("山田太郎") : QString());
    EXPECT_EQ(form->ComboKeisyou[0]->currentText(), QStringLiteral("様"));
    EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QString::fromUtf8(c.honorific));
    EXPECT_EQ(form->ComboStm->currentText(),
              c.kept >= 19 ? QStringLiteral("見積書在中") : QStringLiteral("請求書在中"));
    EXPECT_EQ(form->ComboFont->currentText(), world.faces.DefaultFace());
    EXPECT_EQ(form->Combo1->currentIndex(), 1);
    EXPECT_EQ(form->session().State().ProfileDirection, 1);
    EXPECT_EQ(form->CheckS[2]->isChecked(), c.stamp);
    EXPECT_EQ(form->StampColour(), c.stamp ? 255 : 0);
    EXPECT_EQ(form->TextPt[2]->text(),
              c.kept >= TableLine(2, 0) ? QStringLiteral("1.5") : QStringLiteral("0"));
    EXPECT_EQ(form->TextPt[14]->text(), QStringLiteral("0"));
    EXPECT_EQ(form->PaperIndex(), 0);
    EXPECT_TRUE(form->CheckS[0]->isChecked());
    EXPECT_FALSE(form->CheckAutoKanjiCancel->isChecked());

    form->Shutdown();
    const std::vector<std::string> saved = CrLfLines(world.temp.Read(kSettings));
    ASSERT_EQ(saved.size(), 77u);
    EXPECT_EQ(saved[18 - 1], c.kept >= 18 ? Cp932("%#$#$%山田花子") : "%#$#$%");
    EXPECT_EQ(saved[20 - 1], " 1 ");
    EXPECT_EQ(saved[72 - 1], Cp932(c.honorific));
    EXPECT_EQ(saved[74 - 1], "1");
    EXPECT_TRUE(world.messages.shown.empty());
  }
}

// Faces as a test lists them, including one that no test machine has installed.
class ListedFaces : public FaceCatalogue {
 public:
  QStringList VerticalFaces() override {
    return {QStringLiteral("IPAexMincho"), QStringLiteral("メイリオ"), QStringLiteral("IPAGothic"),
            QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans JP")};
  }
  QString DefaultFace() override { return QStringLiteral("IPAGothic"); }
};

TEST(SettingsFile, TheTypefaceLineSelectsByNameByPositionOrNotAtAll) {
  const struct {
    const char* line;
    int position;      // the list entry expected, or -1 for the named face
    const char* face;  // the face expected, the start-up's when null
  } cases[] = {
      {"メイリオ", -1, "メイリオ"},
      {"メイリオ UI", -1, nullptr},
      {"3", 3, nullptr},
      {"", 0, nullptr},
      {"99", -1, nullptr},
      {"IPAexMincho", -1, "IPAexMincho"},
      {"Source Han Serif", -1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TestWorld world;
    ListedFaces faces;
    std::vector<std::string> lines = StoredSettings({});
    lines[5 - 1] = Cp932(c.line);
    world.temp.Write(kSettings, CrLfFile(lines));
    Services services = world.WithFaces(faces);
    Form1 form(services, {QStringLiteral("pktovari")});
    ASSERT_NE(form.ComboFont->itemText(3), faces.DefaultFace());
    const QString expected = c.position >= 0     ? form.ComboFont->itemText(c.position)
                             : c.face != nullptr ? QString::fromUtf8(c.face)
                                                 : faces.DefaultFace();
    EXPECT_EQ(form.ComboFont->currentText(), expected);
  }
}

}  // namespace
}  // namespace pk
