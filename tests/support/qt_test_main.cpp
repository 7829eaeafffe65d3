#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

// The tests below the widgets run in a QGuiApplication, as the renderer does; the windows' and
// the message boxes' tests in a QApplication.
#ifdef PKTOVARI_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
  // Two screens without a display: a desktop's usual one, where the windows open, and beside it
  // one of 1600 x 1000 pixels at scale 2, which leaves a window 800 x 500 of its own pixels.
  const pk::TempFolder screens;
  screens.Write("screens.json", R"({"screens": [
      {"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
      {"name": "scaled", "x": 1920, "y": 0, "width": 800, "height": 500, "logicalDpi": 96,
       "dpr": 2}]})");
  qputenv("QT_QPA_PLATFORM",
          "offscreen:configfile=" +
              QByteArray::fromStdString((screens.path() / "screens.json").string()));
  TestApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
