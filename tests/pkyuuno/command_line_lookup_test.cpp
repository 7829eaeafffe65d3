#include <gtest/gtest.h>

#include <QProcess>

#include "support/temp_folder.h"

namespace pk {
namespace {

struct Lookup {
  int exitCode = -1;
  QString out;
};

// The real program started as a script starts it, over the fixture lists.
Lookup RunLookup(const QString& typed, const QString& listFolder) {
  TempFolder home;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", QString::fromStdString(home.path().string()));
  environment.insert("XDG_DATA_HOME", QString::fromStdString((home.path() / "data").string()));
  environment.insert("PKTOVARI_SKK_FOLDER", listFolder);
  process.setProcessEnvironment(environment);
  process.start(PKYUUNO_PROGRAM, {"--lookup", typed});
  if (!process.waitForFinished(30000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

TEST(CommandLineLookup, PrintsEachMatchAndTellsNoneAndNoListApart) {
  const QString lists = PKTOVARI_FIXTURES "/pkyuuno";
  const struct {
    QString typed;
    int exitCode;
    QString out;
  } cases[] = {
      {"9200962", 0, "920-0962 石川県金沢市広坂\n"},
      {"618-0000", 0, "618-0000 京都府乙訓郡大山崎町\n618-0000 大阪府三島郡島本町\n"},
      {"広坂", 0, "920-0962 石川県金沢市広坂\n"},
      {"9999999", 1, ""},
  };
  for (const auto& c : cases) {
    const Lookup run = RunLookup(c.typed, lists);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.typed.toStdString();
    EXPECT_EQ(run.out, c.out) << c.typed.toStdString();
  }
  EXPECT_EQ(RunLookup("9200962", "/nonexistent").exitCode, 2);
}

}  // namespace
}  // namespace pk
