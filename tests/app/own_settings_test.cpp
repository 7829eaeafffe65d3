#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <filesystem>

#include "app/form1.h"
#include "support/private_runtime.h"
#include "support/scripted_services.h"

namespace pk {
namespace {

void PressSpace(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(widget, &release);
}

// The customer barcode's switch is kept in the program's own settings file, written beside a
// link planted at that file, to a file or to none yet, and never through it; the next start
// finds the switch as it was left.
TEST(OwnSettings, TheBarcodeSwitchIsKeptBesideALinkPlantedAtTheSettingsFile) {
  for (const bool targetExists : {true, false}) {
    TestWorld world;
    TempFolder outside;
    if (targetExists) outside.Write("notes.txt", "notes");
    const ScopedEnvironment config("XDG_CONFIG_HOME",
                                   QString::fromStdString((world.temp.path() / "config").string()));
    const auto file = world.temp.path() / "config" / "Pelkora" / "pktovari.conf";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(outside.path() / "notes.txt", file);
    {
      auto form = world.Start();
      form->CheckBarcode->setFocus();
      ASSERT_FALSE(form->CheckBarcode->isChecked());
      PressSpace(form->CheckBarcode);
      ASSERT_TRUE(form->CheckBarcode->isChecked());
    }
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << targetExists;
    if (targetExists)
      EXPECT_EQ(outside.Read("notes.txt"), "notes");
    else
      EXPECT_FALSE(std::filesystem::exists(outside.path() / "notes.txt"));
    EXPECT_TRUE(world.Start()->CheckBarcode->isChecked()) << targetExists;
  }
}

}  // namespace
}  // namespace pk
