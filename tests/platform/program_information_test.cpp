/*
 * Runs each built program with --help, -h and --version in an environment without display
 * settings, and checks that it exits normally with code 0 and prints the expected usage line or
 * version text.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "core/text/version.h"
#include "test_paths.h"

namespace pk {
namespace {

// Each program answers --help and --version on standard output and ends, with no display to open
// a window on.
TEST(ProgramInformation, EveryProgramAnswersHelpAndVersionWithoutADisplay) {
  const struct {
    const char* name;
    const char* path;
  } programs[] = {{"pktovari", PKTOVARI_WINDOW},        {"pkadd", PKTOVARI_PKADD},
                  {"pkyuuno", PKTOVARI_PKYUUNO},        {"pkgmoji", PKTOVARI_PKGMOJI},
                  {"pktovari-render", PKTOVARI_RENDER}, {"pktovari-keymsg", PKTOVARI_KEYMSG}};
  // Starting from the caller's environment minus these variables means the answers cannot depend
  // on a display that the test machine happens to have.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  for (const auto& program : programs) {
    const QString name = QString::fromLatin1(program.name);
    // The minor version is zero-padded to two digits, so a major of 3 and a minor of 5 would give
    // "pkadd 3.05\n".
    const QString version = QStringLiteral("%1 %2.%3\n")
                                .arg(name)
                                .arg(MajorVersion)
                                .arg(int{MinorVersion}, 2, 10, QChar(u'0'));
    for (const char* option : {"--help", "-h", "--version"}) {
      SCOPED_TRACE(testing::Message() << program.name << ' ' << option);
      QProcess process;
      process.setProcessEnvironment(environment);
      process.start(QString::fromLatin1(program.path), {QString::fromLatin1(option)});
      // A failed ASSERT ends the whole test, so one hung program also skips every program and
      // option after it.
      ASSERT_TRUE(process.waitForFinished(10000)) << "still running after 10 s";
      EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
      // Whatever the program wrote to standard error is shown with a non-zero exit code to explain
      // it.
      EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
      const QString out = QString::fromUtf8(process.readAllStandardOutput());
      if (QByteArray(option) == "--version")
        EXPECT_EQ(out, version);
      else
        EXPECT_TRUE(out.startsWith(QStringLiteral("Usage: ") + name + u' ')) << out.toStdString();
    }
  }
}

}  // namespace
}  // namespace pk
