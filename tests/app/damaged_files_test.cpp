#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <functional>

#include "app/form1.h"
#include "core/card/file_bounds.h"
#include "link/companions.h"
#include "print/form_prt.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

const fs::path kData = "appdata/pktovari28";
const fs::path kSenders = "drive/Add_Data/♪Tovari_差出人横";

// "pkprt" and the running program's name.
std::string PrintSettingsName() {
  return "pkprt" +
         QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void ExpectToldOfSettingAside(const ScriptedMessageBox& messages, const std::string& name) {
  ASSERT_EQ(messages.shown.size(), 1u);
  const QString text = messages.shown[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("次のファイルは大きすぎるため読み込めませんでした。")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(name + ".damaged"))) << text.toStdString();
  EXPECT_EQ(messages.shown[0].title, Form1::kCaption);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
}

TEST(DamagedFiles, AHundredMegabyteSingleLineSettingsFileIsSetAsideAndTheStartValuesUsed) {
  TestWorld world;
  const fs::path settings = world.DataFolder() / "tovari.ini";
  world.temp.Write(kData / "tovari.ini", "Ver. 28.00     ");
  fs::resize_file(settings, 100 << 20);

  world.messages.Expect(MessageAnswer::Ok);
  auto form = world.Start();
  ExpectToldOfSettingAside(world.messages, "tovari.ini");
  EXPECT_FALSE(fs::exists(settings));
  EXPECT_EQ(fs::file_size(world.DataFolder() / "tovari.ini.damaged"), 100u << 20);
  EXPECT_EQ(form->Combo1->currentIndex(), 1);
  EXPECT_EQ(form->PaperIndex(), 0);
  EXPECT_EQ(form->ComboKeisyou[1]->currentText(), QStringLiteral("様"));
  EXPECT_EQ(form->ComboFont->currentText(), world.faces.DefaultFace());

  // The next close writes a whole file of the start values; the next start reads it quietly.
  form->Shutdown();
  EXPECT_EQ(CrLfLines(world.temp.Read(kData / "tovari.ini")).size(), 77u);
  world.Start()->Shutdown();
  EXPECT_EQ(world.messages.shown.size(), 1u);
  EXPECT_EQ(fs::file_size(world.DataFolder() / "tovari.ini.damaged"), 100u << 20);
}

// Each file another program or the user's hand may write, on the road the user takes to it: a
// line at its bound is read, one byte more sets the file aside once.
TEST(DamagedFiles, EachFileReadsALineAtItsBoundAndSetsAsideALongerOne) {
  struct Road {
    const char* name;
    fs::path file;
    size_t lineBytes;
    // The line of the file's format that the bound is put on, filled to `length` bytes.
    std::function<std::string(size_t length)> content;
    std::function<void(TestWorld&, Form1&)> take;
    std::function<QString(Form1&)> taken;  // what the long line became, where it shows
  };
  const auto field = [](size_t length) {
    // The longest field holds only commas, each stored as "#$%&".
    std::string line = "%#$#$%";
    while (line.size() < length) line += "#$%&";
    line.resize(length, '#');
    return line;
  };
  const Road roads[] = {
      {"the horizontal sender profile, at start-up", kData / "tovariS1.ini", kStoredFieldBytes,
       field, [](TestWorld&, Form1&) {}, [](Form1& form) { return form.Text2[0]->text(); }},
      {"the vertical sender profile, on switching to vertical writing", kData / "tovariS0.ini",
       kStoredFieldBytes, field, [](TestWorld&, Form1& form) { form.Combo1->setCurrentIndex(0); },
       [](Form1& form) { return form.Text2[0]->text(); }},
      {"the postal-code result, on Shift+F9", kData / "ynoC.sys", kNameLineBytes,
       [](size_t length) { return "100-0001\r\n" + std::string(length, 'a'); },
       [](TestWorld&, Form1& form) {
         form.Text1[0]->setFocus();
         QKeyEvent typed(QEvent::KeyPress, Qt::Key_F9, Qt::ShiftModifier);
         QCoreApplication::sendEvent(form.Text1[0], &typed);
       },
       [](Form1& form) { return form.Text1[1]->text(); }},
      {"the print settings, on opening the print dialog", kData / PrintSettingsName(),
       kNameLineBytes, [](size_t length) { return std::string(length, 'P'); },
       [](TestWorld& world, Form1&) {
         world.printers.names = {QStringLiteral("A"), QString(kNameLineBytes, u'P')};
       },
       [](Form1& form) {
         form.PrintDialog().Load();
         return form.PrintDialog().ComboPrt->currentText();
       }},
      {"a saved sender, on recalling it", kSenders / "name", kStoredFieldBytes,
       [](size_t length) {
         std::string file = "\r\n\r\n" + std::string(length, 'S');
         for (int k = 0; k < 11; ++k) file += "\r\n";
         return file;
       },
       [](TestWorld&, Form1& form) {
         form.OpenSenderPanel(1);
         form.TextS->setText(QStringLiteral("name"));
         form.CommandSC[0]->click();
       },
       [](Form1& form) { return form.Text2[0]->text(); }},
      {"the address book's folder marker, at start-up", "drive/pkpath.txt", kNameLineBytes,
       [](size_t length) { return std::string(length, 'x'); }, [](TestWorld&, Form1&) {}, nullptr},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    for (const size_t length : {road.lineBytes, road.lineBytes + 1}) {
      SCOPED_TRACE(length);
      const bool over = length > road.lineBytes;
      TestWorld world;
      world.temp.Write("program/pktovari28/" + CompanionExecutable(Companion::Kasane).toStdString(),
                       "");
      fs::create_directories(world.temp.path() / "drive/Add_Data/♪Tovari_差出人縦");
      world.temp.Write(road.file, road.content(length));
      if (over) world.messages.Expect(MessageAnswer::Ok);
      auto form = world.Start();
      road.take(world, *form);
      const QString taken = road.taken ? road.taken(*form) : QString(length, u'x');
      if (over) {
        ExpectToldOfSettingAside(world.messages, road.file.filename().string());
        EXPECT_FALSE(fs::exists(world.temp.path() / road.file));
        fs::path aside = world.temp.path() / road.file;
        aside += ".damaged";
        EXPECT_EQ(fs::file_size(aside), road.content(length).size());
        if (road.taken) {
          EXPECT_LT(taken.size(), 100);
        }
      } else {
        EXPECT_TRUE(world.messages.shown.empty());
        EXPECT_GE(taken.size(), 1000);
      }
    }
  }
}

}  // namespace
}  // namespace pk
