#include <gtest/gtest.h>

#include <QJsonObject>
#include <QListWidget>
#include <functional>

#include "app/form1.h"
#include "core/card/sender_profile.h"
#include "core/card/settings_file.h"
#include "core/text/line_file.h"
#include "layout/recording_surface.h"
#include "model/print_choice.h"
#include "model/qt_text.h"
#include "platform/printer.h"
#include "support/render_process.h"
#include "support/scripted_services.h"
#include "support/stored_lines.h"

namespace pk {
namespace {

// The window builds its state in its controls, the renderer from the files alone: both must draw
// the same card from the same data folder, address book and choices.
class WindowAndRenderer : public testing::Test {
 protected:
  void SetUp() override {
    SettingsFile settings;
    settings.version = U"Ver. 28.00";
    settings.face = U"IPAexMincho";
    settings.honorific = U"御中";
    settings.addressee = {Text(U"〒100-0005"),         Text(U"東京都千代田区丸の内１－２－３"),
                          Text(U"サンプルビル１２階"), Text(U"株式会社見本商事"),
                          Text(U"山田 一郎"),          Text(U"青木 花子")};
    settings.direction = 0;
    settings.paper = 1;
    for (auto& row : settings.adjustments) row = {Text(U"1.5"), Text(U"-2"), Text(U"0.5")};
    settings.secondHonorific = U"様";
    settings.addresseeSwitch = 1;
    settings.autoKanjiCancel = 0;
    const std::filesystem::path data = world.DataFolder();
    std::filesystem::create_directories(data);
    ASSERT_TRUE(WriteLines(data / "tovari.ini", SettingsFileLines(settings)));
    ASSERT_TRUE(WriteLines(
        data / "tovariS0.ini",
        SenderProfileLines({Text(U"987-6543"), Text(U"大阪府大阪市北区梅田４－５－６"), Text(),
                            Text(U"鈴木 次郎"), Text(), Text(U"TEL 06-1234-5678")})));
    // A group of three records, handed over as the address book does; both programs find the
    // address book through the marker at their drive root.
    world.temp.Write("appdata/pktovari28/add28L.ini", "");
    world.temp.Write("appdata/pktovari28/add5.sys", "1\r\n3\r\n");
    for (int i = 1; i <= 3; ++i)
      world.temp.Write(
          "book/Add_Data/Gro3/■" + std::to_string(i),
          Cp932("100-000" + std::to_string(i) + "\r\n東京都港区" + std::to_string(i) +
                "丁目\r\n\r\n\r\n名前" + std::to_string(i) + "\r\n\r\n[TextEnd]\r\n\r\n-\r\n"));
    const std::string book = (world.temp.path() / "book").string() + "/";
    world.temp.Write("drive/pkpath.txt", book + "\r\n");
    world.temp.Write("appdata/pkpath.txt", book + "\r\n");
  }

  RenderRun Render(const QStringList& arguments) {
    return RunRender(world.temp.path() / "appdata", arguments, {}, world.temp.path() / "config");
  }

  // The texts the window's preview draws now.
  std::vector<DrawnText> WindowPreview(Form1& form) {
    RecordingSurface recorder(world.shaper);
    form.SetPreviewRecorder(&recorder);
    form.RefreshPreview();
    form.SetPreviewRecorder(nullptr);
    return recorder.Drawn();
  }

  static void ExpectSameTexts(const std::vector<DrawnText>& window, const RenderRun& run,
                              const char* name) {
    ASSERT_EQ(run.exitCode, 0) << name << run.errors.toStdString();
    std::vector<QJsonObject> texts;
    for (const QJsonObject& line : run.lines)
      if (line[QStringLiteral("kind")].toString() == QStringLiteral("text")) texts.push_back(line);
    ASSERT_EQ(texts.size(), window.size()) << name;
    for (size_t i = 0; i < texts.size(); ++i) {
      const QJsonObject& line = texts[i];
      EXPECT_EQ(line[QStringLiteral("text")].toString(), ToQString(window[i].text)) << name;
      EXPECT_EQ(line[QStringLiteral("face")].toString(), ToQString(window[i].face)) << name;
      EXPECT_NEAR(line[QStringLiteral("size")].toDouble(), window[i].size, 1e-4) << name;
      EXPECT_NEAR(line[QStringLiteral("x")].toDouble(), window[i].x, 1e-4) << name;
      EXPECT_NEAR(line[QStringLiteral("y")].toDouble(), window[i].y, 1e-4) << name;
    }
  }

  TestWorld world;
};

TEST_F(WindowAndRenderer, ThePreviewIsTheSameCard) {
  struct Case {
    const char* name;
    QStringList arguments;  // the window's start
    std::function<void(Form1&)> choose;
    QStringList renderer;
  };
  const Case cases[] = {
      {"the saved vertical New Year card, large",
       {},
       [](Form1& form) { form.Option1[2]->setChecked(true); },
       {QStringLiteral("--size-step"), QStringLiteral("2")}},
      {"horizontal on the square No. 2 envelope",
       {},
       [](Form1& form) {
         form.Combo1->setCurrentIndex(1);
         form.ComboP->setCurrentIndex(12);
       },
       {QStringLiteral("--direction"), QStringLiteral("1"), QStringLiteral("--paper"),
        QStringLiteral("12")}},
      {"the second record handed over",
       {QStringLiteral("pkapp5")},
       [](Form1& form) { form.SelectBatchEntry(1); },
       {QStringLiteral("--hand-over"), QStringLiteral("--record"), QStringLiteral("2")}},
  };
  for (const Case& c : cases) {
    auto form = world.Start(c.arguments);
    form->FirstActivation();
    c.choose(*form);
    ExpectSameTexts(WindowPreview(*form), Render(c.renderer), c.name);
  }
}

TEST_F(WindowAndRenderer, ABatchPrintsTheSameCards) {
  auto form = world.Start({QStringLiteral("pkapp5")});
  form->FirstActivation();
  Printer printer(world.shaper, QString::fromStdString((world.temp.path() / "b.pdf").string()));
  RecordingSurface recorder(world.shaper, &printer);
  form->SetPrintRecorder(&recorder);
  ASSERT_EQ(form->PrintBatchRun(printer, PrintChoice{}, 1, 3), BatchOutcome::Printed);
  form->SetPrintRecorder(nullptr);
  ExpectSameTexts(
      recorder.Drawn(),
      Render({QStringLiteral("--hand-over"), QStringLiteral("--batch"), QStringLiteral("all"),
              QStringLiteral("--surface"), QStringLiteral("printer")}),
      "batch");
}

}  // namespace
}  // namespace pk
