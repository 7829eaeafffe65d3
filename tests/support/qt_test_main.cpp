#include <gtest/gtest.h>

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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
